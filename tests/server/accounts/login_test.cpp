/*
 * Drives registration, sign-in, linking, recovery, bans and deletion against a test cloud whose
 * clock is moved by hand. The fixture's stranger makes the calls that need no ticket, and As turns
 * a successful login into a player who carries the returned profile ID and ticket. Tests about
 * limits per address go through From, which hands the service an address as well. Dumps of the
 * cloud are compared to show that a refusal changed nothing, and searched for secrets that must
 * not be kept readable.
 */
#include "protocol/accounts/login.h"
#include "base/crypto.h"
#include "base/signature.h"
#include "protocol/accounts/avatars.h"
#include "protocol/accounts/bans.h"
#include "protocol/accounts/post_login.h"
#include "server/cloud/accounts/account_rate.h"
#include "server/cloud/accounts/sign_in_rules.h"
#include "support/shopper.h"

namespace vq::server {
namespace {

using namespace ServerFunctions;
using namespace std::chrono_literals;
using Provider = IdentityProvider;

class Login : public testing::Test {
protected:
    // With create set to false an unknown identity is refused as AccountNotFound; otherwise the
    // same call makes the account.
    Outcome<LoginResult> With(Provider provider, std::string token, bool create = true) {
        return stranger.Call(ServiceCalls::LoginWithProvider, ProviderLoginRequest{{provider, token}, create});
    }
    Outcome<LoginResult> WithPassword(std::string email, std::string password) {
        return stranger.Call(ServiceCalls::LoginWithEmailAddress, PasswordLoginRequest{email, "", password});
    }
    // Tests that register with the default request rely on its literals later, above all the
    // address and the password "sugarcube".
    Outcome<RegisterUserResult> Register(const RegisterUserRequest& request = {"ann@example.org", "ann", "sugarcube",
                                                                               "Ann"}) {
        return stranger.Call(ServiceCalls::RegisterUser, request);
    }
    // The token is stamped with the cloud's clock and not the real one, so advancing that clock
    // makes it age. Google codes here are signed with the player's own secret and have no subject;
    // Steam codes are signed with the verifier's secret and name the player as subject.
    std::string Code(Provider provider, std::string_view secret, std::string subject = "") {
        return IdentityToken{provider, subject, cloud.clock.Now()}.Sign(secret);
    }
    // The login must have succeeded, since its result is read without a check.
    TestPlayer As(const auto& login) { return {stranger.send, login->ProfileID, login->Ticket}; }

    // Steam alone is given a verifier key, which is why a code for Apple ends in
    // ProviderNotConfigured.
    TestCloud cloud{[](Features& features) {
        features.Provide(SignInRules{{{Provider::Steam, ToBase64(Signature::PublicKey("verifier"))}}});
    }};
    // Declared after the cloud because it is made from it, and members are initialised in order of
    // declaration.
    TestPlayer stranger = cloud.Stranger();
};

TEST_F(Login, AnIdentityFindsItsAccountAgainAndIsNotStored) {
    // This must come first, while the device is still unknown. The next call creates the account.
    EXPECT_EQ(With(Provider::Device, "my-device", false).Code(), ServiceCode::AccountNotFound);
    const auto first = With(Provider::Device, "my-device");
    const auto second = With(Provider::Device, "my-device");
    EXPECT_TRUE(first->NewlyCreated);
    EXPECT_FALSE(second->NewlyCreated);
    EXPECT_EQ(second->ProfileID, first->ProfileID);
    // The same text under another provider is another identity, so it gets an account of its own.
    EXPECT_NE(With(Provider::Custom, "my-device")->ProfileID, first->ProfileID);
    EXPECT_EQ(cloud.Dump().find("my-device"), std::string::npos);
}

TEST_F(Login, NoTokenIsAcceptedUnchecked) {
    const std::string stale = Code(Provider::Google, "ann");
    const std::string ann = With(Provider::Google, stale)->ProfileID;
    // One second past the lifetime makes the first code stale. A fresh code with a new time stamp
    // still reaches the same account, so the account does not depend on the text of the token.
    cloud.clock.Advance(IdentityToken::kLifetime + 1s);
    EXPECT_EQ(With(Provider::Google, Code(Provider::Google, "ann"))->ProfileID, ann);
    EXPECT_TRUE(With(Provider::Steam, Code(Provider::Steam, "verifier", "ann")));

    // A code is a statement, a dot and a signature. The second helper keeps the dot, so joining
    // the halves of two codes gives a well-formed code whose signature belongs to somebody else's.
    const auto statement = [](std::string code) { return code.substr(0, code.find('.')); };
    const auto signature = [](std::string code) { return code.substr(code.find('.')); };
    const std::string future = IdentityToken{Provider::Google, "", cloud.clock.Now() + 24h}.Sign("ann");
    const struct {
        const char* what;
        Provider provider;
        std::string token;
        ServiceCode code = ServiceCode::InvalidCredentials;
    } cases[] = {
        {"expired", Provider::Google, stale},
        {"from the future", Provider::Google, future},
        {"another provider's", Provider::GooglePlayGames, Code(Provider::Google, "ann")},
        {"signed by somebody else", Provider::Google,
         statement(Code(Provider::Google, "ann")) + signature(Code(Provider::Google, "eve"))},
        {"nonsense", Provider::Google, "a.b"},
        {"not from the verifier", Provider::Steam, Code(Provider::Steam, "eve", "ann")},
        {"without a verifier", Provider::Apple, Code(Provider::Apple, "verifier", "ann"),
         ServiceCode::ProviderNotConfigured},
        {"empty", Provider::Custom, "", ServiceCode::InvalidParams},
    };
    // The logins below are allowed to create accounts, so an unchanged dump shows that none of the
    // refused tokens made one.
    const std::string before = cloud.Dump();
    for (const auto& c : cases) EXPECT_EQ(With(c.provider, c.token).Code(), c.code) << c.what;
    EXPECT_EQ(cloud.Dump(), before);
}

TEST_F(Login, AnUnforcedLinkTakesNothingFromAnybody) {
    const TestPlayer ann = As(With(Provider::Custom, "ann"));
    const TestPlayer bob = As(With(Provider::Custom, "bob"));
    const auto link = [](const TestPlayer& player, std::string device, bool force = false) {
        return player.Call(ServiceCalls::LinkProvider, LinkProviderRequest{{Provider::Device, device}, force}).Code();
    };
    EXPECT_EQ(link(ann, "tablet"), ServiceCode::None);
    EXPECT_EQ(link(bob, "tablet"), ServiceCode::IdentityClaimed);
    // Ann already has a device linked, so a second one is refused even though nobody owns the
    // phone.
    EXPECT_EQ(link(ann, "phone"), ServiceCode::AlreadyLinked);
    EXPECT_EQ(With(Provider::Device, "tablet")->ProfileID, ann.id);

    // Force moves the tablet from Ann to Bob. Ann is then left without a device link, and her
    // unlinking below fails with NotLinked.
    EXPECT_EQ(link(bob, "tablet", true), ServiceCode::None);
    EXPECT_EQ(With(Provider::Device, "tablet")->ProfileID, bob.id);
    EXPECT_EQ(ann.Call(ServiceCalls::UnlinkProvider, UnlinkProviderRequest{Provider::Device}).Code(),
              ServiceCode::NotLinked);
    EXPECT_TRUE(bob.Call(ServiceCalls::UnlinkProvider, UnlinkProviderRequest{Provider::Device}));
    // Creation is off here; otherwise this login would make a new account and hide that the tablet
    // belongs to nobody.
    EXPECT_EQ(With(Provider::Device, "tablet", false).Code(), ServiceCode::AccountNotFound);
}

TEST_F(Login, ARefusedRegistrationLeavesNothingBehind) {
    const auto ann = Register();
    const std::string before = cloud.Dump();
    // The marker begins an encoded Argon2id hash, so the password is stored in hashed form, and
    // the next line checks that its text is absent.
    EXPECT_NE(before.find("$argon2id$"), std::string::npos);
    EXPECT_EQ(before.find("sugarcube"), std::string::npos);

    // Address, username and display name are each compared without regard to case. The third
    // request is valid but for the taken name, so it would show an account left half made. The
    // fourth carries a line break inside the address.
    const std::pair<RegisterUserRequest, ServiceCode> cases[] = {
        {{"ANN@example.org", "", "password"}, ServiceCode::EmailNotAvailable},
        {{"", "ANN", "password"}, ServiceCode::UsernameNotAvailable},
        {{"bob@example.org", "", "password", "ann"}, ServiceCode::NameNotAvailable},
        {{"bob@example.org\r\nBcc: x", "", "password"}, ServiceCode::InvalidParams},
        {{"bob@example.org", "", "short"}, ServiceCode::InvalidParams},
        {{"", "", "password"}, ServiceCode::InvalidParams},
    };
    for (const auto& [request, code] : cases) EXPECT_EQ(Register(request).Code(), code) << request.Email;
    // A wrong login is tried before the dumps are compared, so it too must leave the dump
    // unchanged.
    EXPECT_EQ(WithPassword("bob@example.org", "password").Code(), ServiceCode::InvalidCredentials);
    EXPECT_EQ(cloud.Dump(), before);

    const FunctionBaseRequest about{ann->ProfileID};
    EXPECT_EQ(As(ann).Call(ServiceCalls::GetAccountInfo, about)->Email, "ann@example.org");
    const auto seen = cloud.NewPlayer().Call(ServiceCalls::GetAccountInfo, about);
    // Joining the three fields gives "Ann" only if the address and the username are empty, so
    // another player sees just the display name.
    EXPECT_EQ(seen->TitleInfo.DisplayName + seen->Email + seen->Username, "Ann");
}

TEST_F(Login, GuessingAPasswordIsSlowed) {
    const std::string ann = Register()->ProfileID;
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(WithPassword("ann@example.org", "carrots").Code(), ServiceCode::InvalidCredentials);
    // After five wrong guesses even the right password is refused. Two seconds on the cloud's
    // clock are enough for it to work again.
    EXPECT_EQ(WithPassword("ann@example.org", "sugarcube").Code(), ServiceCode::TooManyAttempts);
    cloud.clock.Advance(2s);
    EXPECT_EQ(WithPassword("ann@example.org", "sugarcube")->ProfileID, ann);
}

/// A call that came over the network from `address`.
CloudAnswer From(TestCloud& cloud, std::string address, Endpoint endpoint, const auto& request) {
    // The request goes straight to the service with an empty ticket in second place and the
    // address in last. Decode then turns the raw response into an answer whose error can be
    // examined.
    return FunctionUtils::Decode(
        endpoint, cloud.service.Handle({endpoint.Path(), "", ToJson(request).Text(), "", std::move(address)}));
}

TEST_F(Login, AGuesserSlowsThemselvesAndNotTheOwner) {
    const std::string ann = Register()->ProfileID;
    const auto login = [&](std::string address, std::string email, std::string password) {
        return From(cloud, address, ServiceCalls::LoginWithEmailAddress, PasswordLoginRequest{email, "", password});
    };
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(login("10.0.0.9", "ann@example.org", "carrots").error->FabCode, ServiceCode::InvalidCredentials);
    EXPECT_EQ(login("10.0.0.9", "ann@example.org", "sugarcube").error->FabCode, ServiceCode::TooManyAttempts);
    // The clock has not moved since the refusal, so it is the different address that lets this
    // login through.
    EXPECT_FALSE(login("10.0.0.1", "ann@example.org", "sugarcube").error) << "the owner, elsewhere, gets in";

    // An address with no account is refused alike, and after as long, as a wrong password.
    const auto timed = [&](std::string email) {
        // Real time is measured here, because the cloud's clock stands still while a password is
        // being checked.
        const auto start = std::chrono::steady_clock::now();
        const CloudAnswer answer = login("10.0.0.2", email, "carrots");
        EXPECT_EQ(answer.error->Message, "The e-mail or the password is wrong");
        return std::chrono::steady_clock::now() - start;
    };
    // The result of this first run is dropped, which keeps one-time costs out of the comparison.
    // With the two runs below it makes three wrong guesses from this address, fewer than the five
    // after which the answer changes.
    timed("nobody@example.org");
    // An unknown address must take more than a third of the time of a known one: if Ann's refusal
    // takes 30 ms, this one needs over 10 ms. A much quicker refusal would tell the caller which
    // addresses have accounts.
    EXPECT_GT(timed("nobody@example.org"), timed("ann@example.org") / 3);
}

TEST_F(Login, AnAddressMakesOnlySoManyAccountsAMinute) {
    const auto count = [](TestCloud& cloud, std::string address, int tries) {
        int made = 0;
        for (int attempt = 0; attempt < tries; ++attempt) {
            // Address, clock time and attempt make the identity new on each try. Without the time,
            // the call made a minute later would repeat an earlier name and find its account
            // instead of creating one.
            const std::string device =
                fmt::format("{}-{}-{}", address, cloud.clock.Now().time_since_epoch().count(), attempt);
            const CloudAnswer answer = From(cloud, address, ServiceCalls::LoginWithProvider,
                                            ProviderLoginRequest{{Provider::Custom, device}, true});
            if (!answer.error)
                ++made;
            else
                EXPECT_EQ(answer.error->FabCode, ServiceCode::TooManyAttempts);
        }
        return made;
    };
    // The expected number is read from the default rules, so a changed default still passes as
    // long as it is at most 30.
    EXPECT_EQ(count(cloud, "10.0.0.7", 30), AccountRules().MostPerAddressPerMinute);
    EXPECT_EQ(count(cloud, "10.0.0.8", 1), 1) << "another address";
    EXPECT_EQ(count(cloud, "", 30), 30) << "the game's own service";
    cloud.clock.Advance(1min);
    EXPECT_EQ(count(cloud, "10.0.0.7", 1), 1) << "a minute later";

    // A separate cloud is needed, as the fixture's own runs with the default rules.
    TestCloud strict{[](Features& features) { features.Provide(AccountRules{3}); }};
    EXPECT_EQ(count(strict, "10.0.0.7", 10), 3) << "the title sets the rate";
}

TEST_F(Login, TheMailedCodeSetsANewPasswordOnce) {
    const TestPlayer ann = As(Register());
    // The code is the last line of the mail kept under the account's ID. Trimming first matters:
    // with a final line break left in place, the search from the end would give an empty code.
    const auto mailedCode = [&] {
        const Endpoint recover = ServiceCalls::SendAccountRecoveryEmail;
        EXPECT_EQ(cloud.service.Handle({recover.Path(), "", R"({"Email": "ann@example.org"})"}).body, "{}");
        const std::string mail(Trim(ReadFile(cloud.folder / "outbox" / (ann.id + ".eml")).value_or("")));
        return mail.substr(mail.rfind('\n') + 1);
    };
    const auto reset = [&](std::string code) {
        return bool(stranger.Call(ServiceCalls::ResetPassword, ResetPasswordRequest{code, "haybale"}));
    };

    // Two hours are too long for the first code, and the one requested afterwards has to work.
    const std::string tooOld = mailedCode();
    cloud.clock.Advance(2h);
    EXPECT_FALSE(reset(tooOld));
    const std::string code = mailedCode();
    // The mailed code must not be readable in the stored data.
    EXPECT_EQ(cloud.Dump().find(code), std::string::npos);
    EXPECT_TRUE(reset(code));
    EXPECT_FALSE(reset(code));
    // The ticket from registration is no longer accepted after the reset, so a device signed in
    // earlier has to log in again.
    EXPECT_EQ(ann.Call(GetProfileBansMethod).Code(), ServiceCode::InvalidAuthToken);
    EXPECT_FALSE(WithPassword("ann@example.org", "sugarcube"));
    EXPECT_TRUE(WithPassword("ann@example.org", "haybale"));
}

TEST_F(Login, ALogoutEndsThatTicketAndNoOther) {
    const TestPlayer phone = As(With(Provider::Custom, "ann"));
    const TestPlayer tablet = As(With(Provider::Custom, "ann"));
    // Both tickets must belong to one account, or the last check would prove nothing about its
    // other devices.
    ASSERT_EQ(phone.id, tablet.id);
    EXPECT_TRUE(phone.Call(ServiceCalls::Logout));
    // Calling the service directly shows the HTTP status, where the next check looks at the
    // service code.
    const CloudResponse stale = cloud.service.Handle({ServiceCalls::Logout.Path(), phone.ticket});
    EXPECT_EQ(stale.status, 401);
    EXPECT_EQ(phone.Call(GetProfileBansMethod).Code(), ServiceCode::InvalidAuthToken);
    EXPECT_TRUE(tablet.Call(GetProfileBansMethod)) << "the other device stays signed in";
}

TEST_F(Login, ABanEndsTicketsAndHoldsUntilItRunsOutOrIsRevoked) {
    const TestPlayer warden = cloud.NewOperator();
    const TestPlayer ann = As(With(Provider::Custom, "ann"));
    const auto ban = [&](uint32_t hours) {
        // The outcome is dereferenced at once, so the ban itself has to succeed.
        return *warden.Call(BanProfileMethod, FunctionBanProfileRequest{{ann.id}, "Rude", hours});
    };

    ban(2);
    EXPECT_EQ(ann.Call(GetProfileBansMethod).Code(), ServiceCode::InvalidAuthToken);
    EXPECT_EQ(With(Provider::Custom, "ann").Code(), ServiceCode::AccountBanned);
    // A ban of two hours is over once exactly two hours have passed. It stays in the list as
    // inactive, and Ann needs a new login because her old ticket ended with the ban.
    cloud.clock.Advance(2h);
    EXPECT_FALSE(As(With(Provider::Custom, "ann")).Call(GetProfileBansMethod)->BanList.at(0).Active);

    // Zero hours means a ban without an end: it still holds after 100 hours and is lifted only by
    // revoking it.
    const BanDetail forEver = ban(0);
    cloud.clock.Advance(100h);
    EXPECT_EQ(With(Provider::Custom, "ann").Code(), ServiceCode::AccountBanned);
    // No profile is named; the ban's ID is enough to find it.
    EXPECT_TRUE(warden.Call(RevokeBanProfileMethod, FunctionRevokeBanRequest{{}, forEver.BanId}));
    EXPECT_TRUE(With(Provider::Custom, "ann"));
}

TEST_F(Login, ThePrizeComesWithTheAccountAndAPlayerIsNewUntilNamed) {
    const TestPlayer ann = cloud.NewPlayer();
    FunctionPostLoginRequest request{{}, /*NewlyCreated=*/true};
    // The request is captured by reference, so what is assigned to it later is what the next call
    // sends.
    const auto postLogin = [&] { return *ann.Call(PostAuthMethod, request); };
    const auto inventory = [&] { return ToJson(*ann.Call(GetProfileInventoryMethod)).Text(); };

    const std::string atFirst = inventory();
    postLogin();
    // The prize is already there before this call, and claiming to be newly created does not bring
    // it a second time.
    EXPECT_EQ(inventory(), atFirst);
    EXPECT_EQ(Shopper(ann).Count("box_wooden"), 2) << "a starting item, and the prize";

    // The whole request is replaced, so the prefix and the checker have to be set afterwards.
    // NewlyCreated is now false, and it is the checker that makes the server report a new player.
    // The first call gives the name, so repeating the same request finds a player who is no longer
    // new.
    request = {{}, false, /*AuthGenerateName=*/true};
    request.RandomNamePrefix = "Foal";
    request.NewPlayerChecker = NewlyCreatedCheck::PROFILE_DATA_PROPERTY;
    const FunctionPostLoginResult named = postLogin();
    EXPECT_TRUE(named.OverridedNewPlayerValue && named.DisplayName.starts_with("Foal"));
    EXPECT_FALSE(postLogin().OverridedNewPlayerValue);
}

TEST_F(Login, DeletingAnAccountLeavesNoTrace) {
    const TestPlayer ann = As(Register());
    // Login data, a linked device, saved data and a bought avatar are put in place first. They are
    // asserted, because deleting an account that holds little would show little.
    ASSERT_TRUE(ann.Call(PostAuthMethod));
    ASSERT_TRUE(ann.Call(ServiceCalls::LinkProvider, LinkProviderRequest{{Provider::Device, "tablet"}}));
    ASSERT_TRUE(ann.Call(SetProfilesDataMethod, FunctionKeyPairRequest{{}, "pet", "owl"}));
    ASSERT_TRUE(ann.Call(PurchaseProfileAvatarMethod, FunctionIDRequest{{}, "flame"}));

    EXPECT_TRUE(ann.Call(DeleteMasterPlayerAccountMethod));
    EXPECT_EQ(cloud.Dump().find(ann.id), std::string::npos) << cloud.Dump();
    // The default request repeats the address, username and display name, so it succeeds only if
    // all three were released.
    EXPECT_TRUE(Register()) << "the address and both names are free again";
}

}  // namespace
}  // namespace vq::server
