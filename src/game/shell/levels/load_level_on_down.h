#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace vq {

class Image;

/// A button that loads a scene.
class LoadLevelOnDown : public Component, public ClickHandler {
public:
    /// The `level` that stands for the open scene.
    static constexpr int kReload = 999;

    /// The confirmation panel that was opened last, by any such button.
    static inline Ref<SceneObject> active;

    int level = 0;                     ///< The scene's index. The next five change it, in their order.
    std::string scene;                 ///< Gives it by name, for a scene whose index is not fixed.
    bool nextlevel = false;            ///< The one after the open scene.
    bool levelbutton = false;          ///< Plus the button's place among its siblings.
    bool additive = false;             ///< Plus the open scene's index.
    bool bir = false;                  ///< Scene 1, whatever else is set.
    int gamelevel = -1;                ///< Becomes `GameManager::level`.
    bool gameindex = false;            ///< A `gamelevel` of -1 becomes the button's place among its siblings.
    bool disablegamelvel = false;      ///< Locked until `gamelevel` has been unlocked; level 0 always is.
    std::vector<Ref<Image>> images;    ///< Dimmed while it is locked.
    float delay = 0;                   ///< Seconds for which the panel "Loading" is shown first.
    Ref<SceneObject> activetransform;  ///< A confirmation panel: the first click opens it, and the next one loads.
    bool shouldload = false, newloader = false, debug = false;  ///< These have no effect.
    COMPONENT(LoadLevelOnDown, level, scene, nextlevel, levelbutton, additive, bir, gamelevel, gameindex,
              disablegamelvel, images, delay, activetransform, shouldload, newloader, debug);

    /// Loads `level`. It does not touch the button after its first wait.
    Routine loadlevel();

private:
    void OnCreate() override;
    void OnSceneStart() override;
    void OnPointerClick(const UiPointer&) override;

    void OpenConfirmation();
    int TargetIndex() const;

    bool inter = true;  ///< Whether it is open.
    bool loading = false;
};

}  // namespace vq
