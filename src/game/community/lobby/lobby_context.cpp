/*
 * Sets up the lobby's fixed windows and ties the scene to the player's session. The logout handler
 * is added on creation, before the scene start opens the windows.
 */
#include "game/community/lobby/lobby_context.h"

#include "engine/content/scenes.h"
#include "engine/input/input.h"
#include "game/accounts/accounts_prefabs.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/ui_view.h"
#include "game/economy/economy_prefabs.h"

namespace vq {

void LobbyContext::OnCreate() {
    // For the lifetime of the component, which ends with its scene.
    QuobModule::Get<IAuth>().OnLogoutEvent.Add(this, &LobbyContext::OnUserLogout);
}

void LobbyContext::Init() {
    UIView::ShowWindow(QuobScriptable::Get<ProfilePrefabs>().ProfileIcon);
    UIView::ShowWindow(QuobScriptable::Get<CurrencyPrefabs>().CurrencyPanel);
}

void LobbyContext::OnFrame() {
    // Acts on the release of the key, so holding Escape down does not close one window after
    // another.
    if (Input::WasReleased(Key::Escape)) UIView::CloseFrontWindow();
}

void LobbyContext::OnUserLogout(const BaseAuthResult&) {
    Scenes::Load(LoginScene);
}

}  // namespace vq
