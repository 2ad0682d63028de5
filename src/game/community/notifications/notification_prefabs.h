/*
 * Names the two templates that the inbox is built from, kept in one record under `ResourcePath`;
 * the window spawns its title rows from `NotificationTitle`.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

/// The inbox's templates.
struct NotificationPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/NotificationPrefabs";
    Ref<SceneObject> NotificationWindow, NotificationTitle;
    RECORD(NotificationPrefabs, NotificationWindow, NotificationTitle);
};

}  // namespace vq
