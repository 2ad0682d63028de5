/*
 * Shows the background, then either loads LobbyScene or opens the login form. A successful login
 * through the form leads a new player to the name picker and any other player to LobbyScene.
 */
#include "game/accounts/sign_in/auth_context.h"

#include "base/log.h"
#include "engine/content/scenes.h"
#include "game/accounts/accounts_prefabs.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/forms/login_form.h"
#include "game/accounts/sign_in/display_name_form.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/ui_view.h"

namespace vq {

void AuthContext::Init() {
    UIView::ShowWindow(QuobScriptable::Get<AuthPrefabs>().Background);
    if (QuobModule::Get<IAuth>().IsLoggedIn() && !formsWhenLoggedIn) return Scenes::Load(LobbyScene);
    ShowLoginScreen();
}

void AuthContext::ShowLoginScreen() {
    LoginForm = &UIView::Show<vq::LoginForm>(QuobScriptable::Get<AuthPrefabs>().LoginForm);
    LoginForm->OnLogined.Add(this, &AuthContext::OnLoginComplete);
}

void AuthContext::OnLoginComplete(const QuobLoginResult& result) {
    Log::Error("geldik");
    // A failed login keeps the listener, so another attempt on the same form is still heard.
    if (!result.IsSuccess) return;
    if (LoginForm) LoginForm->OnLogined.Remove(this);
    if (result.IsNew) return ShowDisplayNameScreen();
    Scenes::Load(LobbyScene);
}

}  // namespace vq
