/*
 * Enters the account classes in the engine's type registry, in one function with no state of its
 * own. A class listed here needs the header that declares it among the includes above. The order
 * of the lists follows subject: signing in and its forms, avatars, the profile, configuration,
 * then platform helpers.
 */
#include "engine/content/registry.h"
#include "engine/render/sprite.h"
#include "game/accounts/accounts_prefabs.h"
#include "game/accounts/auth_data.h"
#include "game/accounts/avatars/avatar_drawer.h"
#include "game/accounts/avatars/avatar_list_scroller.h"
#include "game/accounts/avatars/avatar_selector.h"
#include "game/accounts/avatars/avatar_window.h"
#include "game/accounts/forms/login_form.h"
#include "game/accounts/forms/recovery_form.h"
#include "game/accounts/forms/registration_form.h"
#include "game/accounts/platform/rate_app.h"
#include "game/accounts/platform/uniadsimp.h"
#include "game/accounts/profile_config_data.h"
#include "game/accounts/sign_in/auth_context.h"
#include "game/accounts/sign_in/display_name_form.h"
#include "game/accounts/sign_in/loginplay.h"
#include "game/accounts/windows/account_info_form.h"
#include "game/accounts/windows/profile_icon.h"
#include "game/accounts/windows/profile_windows.h"

namespace vq {

void RegisterAccountTypes() {
    RegisterTypes<Loginplay, AuthContext, DisplayNameForm, LoginForm, RegistrationForm, RecoveryForm>();
    RegisterTypes<AvatarDrawer, AvatarWindow, UpdateAvatarUrlForm, AvatarSelector, AvatarStateDrawer>();
    RegisterTypes<ProfileIcon, ProfileTab, ProfileWindows, AccountInfoForm>();
    // `AuthData` and `ProfilePrefabs` are configuration assets, fetched through
    // `QuobScriptable::Get`, yet they are registered by the same call as scene components such as
    // `Loginplay`.
    RegisterTypes<AuthData, ProfileConfigData, AuthPrefabs, ProfilePrefabs, AvatarListScroller>();
    RegisterTypes<uniadsimp, RateApp, CrossProm, StoreLinks>();
}

}  // namespace vq
