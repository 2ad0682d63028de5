#pragma once

// The templates of the sign-in and profile windows.

#include "engine/scene/component.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

struct AuthPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/AuthPrefabs";
    Ref<SceneObject> LoginForm, RegisterForm, RecoveryForm, Background, NickSelectionForm;
    RECORD(AuthPrefabs, LoginForm, RegisterForm, RecoveryForm, Background, NickSelectionForm);
};

struct ProfilePrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/ProfilePrefabs";
    Ref<SceneObject> ProfileIcon, AccountForm, AvatarState;
    RECORD(ProfilePrefabs, ProfileIcon, AccountForm, AvatarState);
};

}  // namespace vq
