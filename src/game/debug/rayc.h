#pragma once

#include "kits/animal/animal_controller.h"

namespace vq {

/// A ground probe for tuning an animal: puts two markers on the ground below itself, and logs the animal's pivots and
/// rays whenever the ground under its hip has tilted.
class rayc : public Component {
public:
    Ref<SceneObject> t1;  ///< Faces along the ground's normal.
    Ref<SceneObject> t2;  ///< Faces along the ground.
    Ref<AnimalController> anim;
    COMPONENT(rayc, t1, t2, anim);

private:
    void OnSceneStart() override;
    void OnFrame() override;
    void LogFooting() const;

    Vec3 lnornm{};  ///< The normal that was logged last.
};

}  // namespace vq
