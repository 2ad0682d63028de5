#pragma once

// The templates of the popups, the shared widgets and the account windows, a table for each feature.

#include "engine/scene/component.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

struct PopupPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/PopupPrefabs";
    Ref<SceneObject> SimplePopup, YesNoPopup, EditTextPopup, ChangeRolePopup, UserInfoForm, ClanInfoForm, LoadingPopup,
        RewardPopup, ItemPopup, MessagePopup, StickersPopup, ItemsPopup;
    RECORD(PopupPrefabs, SimplePopup, YesNoPopup, EditTextPopup, ChangeRolePopup, UserInfoForm, ClanInfoForm,
           LoadingPopup, RewardPopup, ItemPopup, MessagePopup, StickersPopup, ItemsPopup);
};

struct CommonPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/CommonPrefabs";
    Ref<SceneObject> Canvas, BaseTab, IconsPanel, PurchaseButton, SimpleIcon, GameContext;
    RECORD(CommonPrefabs, Canvas, BaseTab, IconsPanel, PurchaseButton, SimpleIcon, GameContext);
};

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
