/*
 * Names the resource that holds the achievements' prefabs; the window takes its row prefab from
 * this record each time it fills its scroller.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/backend/core/config/icons_data.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

/// The achievements' window and slot.
struct AchievementsPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/AchievementsPrefabs";
    Ref<SceneObject> AchievementsWindow, AchievementsSlot;
    RECORD(AchievementsPrefabs, AchievementsWindow, AchievementsSlot);
};

}  // namespace vq
