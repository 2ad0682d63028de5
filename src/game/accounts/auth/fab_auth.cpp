#include "game/accounts/auth/fab_auth.h"

#include "base/log.h"
#include "game/accounts/auth/device_identity.h"
#include "game/accounts/auth_data.h"
#include "protocol/constants.h"
#include "services/cloud/cloud_client.h"

namespace vq {
namespace {

void LogPostAuthStart() {
    Log::Error("post auth");
    Log::Error("post auth {}", CloudClient::Current().Address());
    Log::Error("post auth {}", CloudClient::kTitleId);
}

void LogPostAuthFailure(const QuobError& error) {
    const bool reachedFunction = error.FabCode == ServiceCode::ExecutionError || error.QuobCode != ErrorCode::UNKNOWN;
    if (!reachedFunction) {
        for (int time = 0; time < 2; ++time) Log::Error("post error");
        return;
    }
    Log::Error("post auth failed");
    const std::string_view name = NameOf(error.FabCode);
    Log::Error("post auth failed {}", name.empty() ? std::to_string(int(error.FabCode)) : std::string(name));
}

const AuthData& Settings() {
    return QuobScriptable::Get<AuthData>();
}

}  // namespace

bool FabAuth::IsLoggedIn() const {
    return CloudClient::Current().IsLoggedIn();
}

void FabAuth::Logout() {
    CloudClient& cloud = CloudClient::Current();
    std::string ticket = cloud.ForgetTicket();
    if (!ticket.empty()) cloud.SendAs(std::move(ticket), ServiceCalls::Logout, {}, [](const CloudAnswer&) {});
}

void FabAuth::LoginWithMailAndPassword(const QuobMailLoginRequest& request, LoginReply reply) {
    const PasswordLoginRequest login{
        .Email = request.Mail, .Password = request.Password, .InfoRequestParameters = GetLoginRequestParams()};
    Execute(ServiceCalls::LoginWithEmailAddress, login, PostAuthProccess(reply));
}

void FabAuth::LoginWithUserNameAndPassword(const QuobUserNameLoginRequest& request, LoginReply reply) {
    const PasswordLoginRequest login{.Username = request.UserName,
                                     .Password = request.Password,
                                     .CustomTags = {{"uid", DeviceIdentity::DEVICE_ID()}},
                                     .InfoRequestParameters = GetLoginRequestParams()};
    Execute(ServiceCalls::LoginWithUsername, login, PostAuthProccess(reply));
}

void FabAuth::LoginWithDevice(LoginReply reply) {
    Login({IdentityProvider::Device, DeviceIdentity::DEVICE_ID()}, reply);
}

void FabAuth::Login(const ProviderIdentity& identity, LoginReply reply) {
    Execute(ServiceCalls::LoginWithProvider, ProviderLoginRequest{identity, true, GetLoginRequestParams()},
            PostAuthProccess(reply));
}

Reply<LoginResult> FabAuth::PostAuthProccess(LoginReply reply) {
    const auto loggedIn = [=, this](LoginResult& login) {
        FunctionPostLoginRequest request = PostLoginRequest(login.ProfileID, login.NewlyCreated);
        request.PreloadPlayerLevel = Settings().PreloadLevelData;
        request.PreloadAccountData = Settings().PreloadAccountInfo;
        request.PreloadClan = Settings().PreloadClan;
        request.LoadItems = Settings().LoadItemsType;

        const auto answered = [=, this](FunctionPostLoginResult& postLogin) {
            Complete({login, std::move(postLogin)}, reply);
        };
        LogPostAuthStart();
        ExecuteAs(login.Ticket, ServerFunctions::PostAuthMethod, request,
                  reply.After<FunctionPostLoginResult>(answered, LogPostAuthFailure));
    };
    return reply.After<LoginResult>(loggedIn);
}

void FabAuth::Complete(CompletedLogin completed, LoginReply reply) {
    LoginResult& login = completed.login;
    login.NewlyCreated = completed.postLogin.OverridedNewPlayerValue;
    if (login.NewlyCreated && Settings().AutoGenerateRandomNickname && Settings().PreloadAccountInfo) {
        auto& profile = login.InfoResultPayload.PlayerProfile;
        (profile ? *profile : profile.emplace()).DisplayName = completed.postLogin.DisplayName;
    }

    const auto adopt = [reply](CompletedLogin& whole) {
        CloudClient::Current().Adopt(whole.login.Ticket);
        reply.Succeed(whole);
    };
    if (Settings().LoadItemsType == LoadCatalogItems::SINGLE_CALL) return adopt(completed);

    const auto withCatalog = [=](CatalogListing& catalog) mutable {
        completed.postLogin.ItemsResult = std::move(catalog);
        adopt(completed);
    };
    ExecuteAs(login.Ticket, ServiceCalls::GetCatalogItems, GetCatalogItemsRequest{std::string(CatalogKeys::Items)},
              reply.After<CatalogListing>(withCatalog));
}

void FabAuth::RegisterWithMailAndPassword(const QuobMailRegistrationRequest& request, Reply<RegisterUserResult> reply) {
    const auto registered = [=, this](RegisterUserResult& account) {
        ExecuteAs(account.Ticket, ServerFunctions::PostAuthMethod, PostLoginRequest(account.ProfileID, true),
                  reply.After<FunctionPostLoginResult>([=](auto&) mutable { reply.Succeed(account); }));
    };
    Execute(ServiceCalls::RegisterUser,
            RegisterUserRequest{request.Mail, request.UserName, request.Password, request.DisplayName},
            reply.After<RegisterUserResult>(registered));
}

void FabAuth::SendPasswordRecovery(std::string mail, Reply<> reply) {
    Execute(ServiceCalls::SendAccountRecoveryEmail, AccountRecoveryRequest{mail, std::string(CloudClient::kTitleId)},
            reply);
}

void FabAuth::UpdateDisplayName(std::string displayName, Reply<> reply) {
    Execute(ServiceCalls::UpdateDisplayName, FunctionUpdateDisplayNameRequest{{}, displayName}, reply);
}

void FabAuth::Link(const ProviderIdentity& identity, Reply<> reply) {
    Execute(ServiceCalls::LinkProvider, LinkProviderRequest{identity}, reply);
}

void FabAuth::Unlink(IdentityProvider provider, Reply<> reply) {
    Execute(ServiceCalls::UnlinkProvider, UnlinkProviderRequest{provider}, reply);
}

CombinedInfoRequest FabAuth::GetLoginRequestParams() const {
    return {.GetUserAccountInfo = Settings().PreloadAccountInfo,
            .GetPlayerProfile = Settings().PreloadAccountInfo,
            .GetPlayerStatistics = Settings().PreloadStatistics,
            .GetUserInventory = Settings().PreloadInventory,
            .GetUserData = Settings().PreloadUserData,
            .GetTitleData = Settings().PreloadTitleData,
            .GetUserVirtualCurrency = Settings().PreloadCurrency};
}

FunctionPostLoginRequest FabAuth::PostLoginRequest(std::string profileID, bool newlyCreated) const {
    FunctionPostLoginRequest request{{profileID}, newlyCreated};
    request.AuthGenerateName = Settings().AutoGenerateRandomNickname;
    request.RandomNamePrefix = Settings().RandomNamePrefix;
    request.NewPlayerChecker = Settings().NewPlayerCheckSolution;
    return request;
}

}  // namespace vq
