#pragma once

#include "game/gameplay/challenges/challenge.h"
#include "game/gameplay/herds/ai_animal_input.h"
#include "game/gameplay/paths/markers.h"

namespace vq {

/// Lost animals wait near the zone; once it starts they follow the player as a loose herd, and the rescue is done when
/// all of them are near the target. Once in each visit of the scene, and it may ask for a review at the end.
class RescueChallenge : public Challenge {
public:
    Ref<SceneObject> target;
    std::vector<Ref<AIAnimalInput>> inputs;  ///< The lost animals, which are not below the zone.
    COMPONENT(RescueChallenge, target, inputs);

    void OnStart() override;
    void OnEnd() override;
    /// Takes every wild animal below it as lost.
    void get();
    OPERATIONS(get);

private:
    void OnSceneStart() override;
    void OnFrame() override;

    void Herd(Vec3 leader);
    bool AllHome() const;
    /// The screen height below which the animals' last level of detail vanishes.
    void SetLastLod(float height);

    Vec3 targetpos{};
    Ref<VisualTarget> vis;
    Ref<SceneObject> arrow;
    bool isactive = true;  ///< The lost animals are shown.
};

}  // namespace vq
