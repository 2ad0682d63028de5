#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Hands the ride over from the horse that the scene spawned to the networked one, which `GameManager::SetPlayer`
/// leaves to its listeners: the old horse goes, the new one is tagged, and the chase camera follows it.
class PnTakeOver : public Component {
public:
    COMPONENT(PnTakeOver);

    void Adopt(SceneObject* horse);
    OPERATIONS(Adopt);

private:
    void OnSceneStart() override;

    Ref<SceneObject> first_;  ///< The scene's own horse.
};

/// Swaps the game panel's way into a room for the room's own buttons once the player rides the networked horse.
class PnOnlineButtons : public Component {
public:
    Ref<SceneObject> online;   ///< Shown in a room.
    Ref<SceneObject> offline;  ///< Shown before.
    COMPONENT(PnOnlineButtons, online, offline);

private:
    void OnCreate() override;
    void Show(bool inRoom);
};

}  // namespace vq
