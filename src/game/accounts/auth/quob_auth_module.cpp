#include "game/accounts/auth/quob_auth_module.h"

#include "base/log.h"
#include "engine/content/scenes.h"
#include "engine/math/random.h"
#include "game/accounts/auth/device_identity.h"
#include "game/accounts/auth/fab_auth.h"
#include "game/accounts/auth_data.h"
#include "game/accounts/game_scene.h"
#include "game/accounts/profile/quob_profile_module.h"

namespace vq {
namespace {

template <class Kind>
Kind Saved() {
    return Credential::Get<Kind>().value_or(Kind());
}

Reply<> NoteLink(CredentialType type, bool isLinked, Done<> done) {
    return Answer(
        QuobModule::LoginGeneration(), done, [](auto&, auto&) {},
        [=](auto&) { QuobModule::Get<QuobProfileModule>().NotifyAboutChangingLinkedAccount(type, isLinked); });
}

}  // namespace

const AuthData& QuobAuthModule::Settings() {
    return QuobScriptable::Get<AuthData>();
}

void QuobAuthModule::Init() {
    fab_ = &FabExecuter::Get<FabAuth>();
}

bool QuobAuthModule::IsLoggedIn() const {
    return fab_->IsLoggedIn();
}

Reply<CompletedLogin> QuobAuthModule::Finish(AnyCredential credential, Done<QuobLoginResult> done) {
    return Then(done, [=, this](CompletedLogin& completed) {
        auto result = Succeeded<QuobLoginResult>();
        result.ProfileID = completed.login.ProfileID;
        result.IsNew = completed.login.NewlyCreated && !std::holds_alternative<PasswordCredential>(credential);
        result.Result = completed.login;
        result.ItemsResult = completed.postLogin.ItemsResult;
        result.ItemsCategoryData = completed.postLogin.CategoriesResult;
        if (Settings().AutoLogin) result.Credential = credential;
        LoginPostProcess(result, completed);
        done(result);
    });
}

void QuobAuthModule::LoginWithMailAndPassword(const QuobMailLoginRequest& request, Done<QuobLoginResult> done) {
    fab_->LoginWithMailAndPassword(request, Finish(PasswordCredential{{}, request.Mail, request.Password}, done));
}

void QuobAuthModule::LoginWithUsernameAndPassword(const QuobUserNameLoginRequest& request, Done<QuobLoginResult> done) {
    fab_->LoginWithUserNameAndPassword(request,
                                       Finish(PasswordCredential{{}, {}, request.Password, request.UserName}, done));
}

void QuobAuthModule::LoginWithDevice(Done<QuobLoginResult> done) {
    fab_->LoginWithDevice(Finish(DeviceIDCredential{{}, DeviceIdentity::DEVICE_ID()}, done));
}

void QuobAuthModule::LoginWithCustomID(std::string customID, Done<QuobLoginResult> done) {
    fab_->LoginWithCustomID(customID, Finish(CustomIDCredential{{}, customID}, done));
}

void QuobAuthModule::LoginWithGoolge(std::string serverAuthCode, Done<QuobLoginResult> done) {
    fab_->LoginWithGoogle(serverAuthCode, Finish(GoogleCredential{{}, serverAuthCode}, done));
}

void QuobAuthModule::LoginWithGoolgePlayGames(std::string serverAuthCode, Done<QuobLoginResult> done) {
    fab_->LoginWithGooglePlayGames(serverAuthCode, Finish(GoogleCredential{{}, serverAuthCode}, done));
}

void QuobAuthModule::LoginWithSteam(std::string steamTicket, Done<QuobLoginResult> done) {
    fab_->LoginWithSteam(steamTicket, Finish(SteamCredential{{}, steamTicket}, done));
}

void QuobAuthModule::LoginWithFacebook(std::string accessToken, Done<QuobLoginResult> done) {
    fab_->LoginWithFacebook(accessToken, Finish(FacebookCredential{{}, accessToken}, done));
}

void QuobAuthModule::LoginWithApple(std::string identityToken, Done<QuobLoginResult> done) {
    fab_->LoginWithApple(identityToken, Finish(AppleCredential{{}, identityToken}, done));
}

void QuobAuthModule::LoginWithOpenID(std::string connectionID, std::string IDToken, Done<QuobLoginResult> done) {
    fab_->LoginWithOpenID(connectionID, IDToken, Finish(OpenIDCredential{{}, connectionID, IDToken}, done));
}

void QuobAuthModule::LoginWithPlaystation(const QuobLoginWithPlaystationRequest& request, Done<QuobLoginResult> done) {
    const auto& [code, issuer, redirect] = request;
    fab_->LoginWithPlaystation(code, issuer, redirect, Finish(PlaystationCredential{{}, code, issuer, redirect}, done));
}

void QuobAuthModule::AutoLogin(Done<QuobLoginResult> done) {
    switch (Saved<BaseCredential>().Type) {
        case CredentialType::DEVICE_ID: return LoginWithDevice(done);
        case CredentialType::CUSTOM_ID: return LoginWithCustomID(Saved<CustomIDCredential>().CustomID, done);
        case CredentialType::GOOGLE: return LoginWithGoolge(Saved<GoogleCredential>().AuthCode, done);
        case CredentialType::FACEBOOK: return LoginWithFacebook(Saved<FacebookCredential>().AccessToken, done);
        case CredentialType::STEAM: return LoginWithSteam(Saved<SteamCredential>().SteamTicket, done);
        case CredentialType::APPLE: return LoginWithApple(Saved<AppleCredential>().IdentityToken, done);
        case CredentialType::PASSWORD: {
            const auto saved = Saved<PasswordCredential>();
            if (saved.Username.empty()) return LoginWithMailAndPassword({saved.Mail, saved.Password}, done);
            return LoginWithUsernameAndPassword({saved.Username, saved.Password}, done);
        }
        case CredentialType::OPEN_ID: {
            const auto saved = Saved<OpenIDCredential>();
            return LoginWithOpenID(saved.ConnectionID, saved.IDToken, done);
        }
        case CredentialType::PLAYSTATION: {
            const auto saved = Saved<PlaystationCredential>();
            return LoginWithPlaystation({saved.AuthCode, saved.IssuerId, saved.RedirectUri}, done);
        }
        default: done(Failed<QuobLoginResult>(QuobError::CredentialNotFound()));
    }
}

void QuobAuthModule::RegisterWithMailAndPassword(const QuobMailRegistrationRequest& request,
                                                 Done<BaseAuthResult> done) {
    fab_->RegisterWithMailAndPassword(
        request, Answer(done, [](auto& account, auto& result) { result.ProfileID = account.ProfileID; }));
}

void QuobAuthModule::SendPasswordRecovery(std::string mail, Done<> done) {
    fab_->SendPasswordRecovery(mail, Answer(done));
}

void QuobAuthModule::LinkFacebookAccount(std::string accessToken, Done<> done) {
    fab_->LinkFacebookAccount(accessToken, NoteLink(CredentialType::FACEBOOK, true, done));
}

void QuobAuthModule::UnlinkFacebookAccount(Done<> done) {
    fab_->UnlinkFacebookAccount(NoteLink(CredentialType::FACEBOOK, false, done));
}

void QuobAuthModule::LinkGoogleAccount(std::string serverAuthCode, Done<> done) {
    fab_->LinkGoogleAccount(serverAuthCode, NoteLink(CredentialType::GOOGLE, true, done));
}

void QuobAuthModule::UnlinkGoogleAccount(Done<> done) {
    fab_->UnlinkGoogleAccount(NoteLink(CredentialType::GOOGLE, false, done));
}

void QuobAuthModule::LinkAppleAccount(std::string identityToken, Done<> done) {
    fab_->LinkAppleAccount(identityToken, NoteLink(CredentialType::APPLE, true, done));
}

void QuobAuthModule::UnlinkAppleAccount(Done<> done) {
    fab_->UnlinkAppleAccount(NoteLink(CredentialType::APPLE, false, done));
}

void QuobAuthModule::LinkSteamAccount(std::string steamTicket, Done<> done) {
    fab_->LinkSteamAccount(steamTicket, NoteLink(CredentialType::STEAM, true, done));
}

void QuobAuthModule::UnlinkSteamAccount(Done<> done) {
    fab_->UnlinkSteamAccount(NoteLink(CredentialType::STEAM, false, done));
}

void QuobAuthModule::Logout(Done<BaseAuthResult> done) {
    fab_->Logout();
    LogoutProcces();
    auto result = Succeeded<BaseAuthResult>();
    try {
        Credential::Clear();
    } catch (const InputError& error) {
        Log::Error("{}", error.what());
        result = Failed<BaseAuthResult>({ServiceCode::UnknownError, {}, "The saved sign-in could not be deleted"});
    }
    OnLogoutEvent.Raise(Succeeded<BaseAuthResult>());
    done(result);
}

void QuobAuthModule::UpdateDisplayName(std::string displayName, Callback<const QuobError&> onRefused) {
    const auto refused = [=, this](const QuobError& error) {
        if (error.FabCode != ServiceCode::NameNotAvailable) return onRefused(error);
        UpdateDisplayName(displayName + std::to_string(Random::Shared().Range(10, 99)), onRefused);
    };
    fab_->UpdateDisplayName(displayName, Reply<>(
                                             LoginGeneration(), [](auto&) { Scenes::Load(kGameScene); }, refused));
}

}  // namespace vq
