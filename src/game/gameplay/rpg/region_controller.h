#pragma once

#include "engine/scene/component.h"

namespace vq {

class Hitable;

/// Keeps an area stocked with creatures: spawns them around itself, replaces each 2 seconds after it dies, and
/// switches them all on while the player is near.
class RegionController : public Component {
public:
    int range = 150;     ///< Of the spawning; the player within this + 50 switches the creatures on.
    int killcount = 30;  ///< Less the kills stored under "kill" + the region's name.
    int mobcount = 5;    ///< Spawned when the scene starts.
    std::vector<Ref<SceneObject>> templates;  ///< The first is spawned.
    COMPONENT(RegionController, range, killcount, mobcount, templates);

    /// Makes one creature, switched off, on the ground at a random point of the area.
    SceneObject* spawnmob();
    void RegionController_deadtrigger(Hitable& d);

private:
    void OnSceneStart() override;

    Routine Respawn(Ref<SceneObject> dead);
    Routine Activate();
};

}  // namespace vq
