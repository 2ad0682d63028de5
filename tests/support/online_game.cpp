/*
 * Joins a game to either its embedded service or a shared HTTP server, and offers sign-in and
 * direct service calls on top. The server is built first, because the game's setup needs its
 * address.
 */
#include "support/online_game.h"

#include "app/quick_sign_in.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "server/cloud/accounts/profiles.h"

namespace vq {
namespace {

GameSetup On(const SharedServer* shared, GameSetup setup) {
    if (shared) setup.server = shared->Url();
    return setup;
}

}  // namespace

OnlineGame::OnlineGame(Transport transport, GameSetup setup, std::function<void(server::Features&)> title)
    : OptionalServer{transport == Transport::Http ? std::make_unique<SharedServer>(std::move(title)) : nullptr},
      Game(On(shared.get(), std::move(setup))) {
    // The server runs on the game's clock from here on, which is why the destructor takes it down
    // before the game goes.
    if (shared) shared->Follow(&GetClock());
}

OnlineGame::~OnlineGame() {
    // A call may be running that reads the game's clock.
    if (shared) shared->GoDown();
}

void OnlineGame::SignIn() {
    QuickSignIn();
    EXPECT_TRUE(CloudClient::Current().IsLoggedIn());
}

void OnlineGame::BecomeOperator() {
    Service().Administer([id = Self().id](server::Call& call) { server::SetOperator(call, id, true); });
}

TestPlayer OnlineGame::Self() {
    const AuthenticationContext& context = QuobModule::Get<IProfile>().AuthenticationContex();
    // The handler is bound to the service's address, so the returned player must not outlive this
    // game's service.
    return {std::bind_front(&server::CloudService::Handle, &Service()), context.ProfileID, context.Ticket};
}

SignedInGame::SignedInGame(Transport transport, GameSetup setup, std::function<void(server::Features&)> title)
    : OnlineGame(transport, std::move(setup), std::move(title)) {
    // The game may be signed in already once it is constructed.
    if (!CloudClient::Current().IsLoggedIn()) SignIn();
}

}  // namespace vq
