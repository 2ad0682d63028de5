/*
 * Two configuration assets made up of references to scene objects. `QuobScriptable::Get` loads
 * each from its `ResourcePath` on first request and then hands out that same instance.
 */
#pragma once

// The templates of the popups and the shared widgets.

#include "engine/scene/component.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

struct PopupPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/PopupPrefabs";
    Ref<SceneObject> SimplePopup, YesNoPopup, EditTextPopup, ChangeRolePopup, UserInfoForm, ClanInfoForm, LoadingPopup,
        RewardPopup, ItemPopup, MessagePopup, StickersPopup, ItemsPopup;
    // Repeats the names of the fields declared above, so a popup that is added or renamed has to
    // be changed in both lists.
    RECORD(PopupPrefabs, SimplePopup, YesNoPopup, EditTextPopup, ChangeRolePopup, UserInfoForm, ClanInfoForm,
           LoadingPopup, RewardPopup, ItemPopup, MessagePopup, StickersPopup, ItemsPopup);
};

struct CommonPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/CommonPrefabs";
    Ref<SceneObject> Canvas, BaseTab, IconsPanel, PurchaseButton, SimpleIcon, GameContext;
    RECORD(CommonPrefabs, Canvas, BaseTab, IconsPanel, PurchaseButton, SimpleIcon, GameContext);
};

}  // namespace vq
