#include "game/community/chat/user_info_form.h"
#include "game/community/friends/friends_badge.h"
#include "game/community/friends/friends_window.h"
#include "protocol/accounts/account.h"
#include "protocol/community/friends.h"
#include "support/online_game.h"

namespace vq {
namespace {

using namespace ServerFunctions;
using Texts = std::vector<std::string>;

/// The friend buttons that the card shows.
Texts FriendButtons() {
    const UserInfoForm* card = FindComponent<UserInfoForm>();
    if (!card || !card->IsRunning()) return {"no card"};
    Texts shown;
    for (const auto& [button, name] : {std::pair{card->AddToFriendBtn, "add"},
                                       {card->RemoveFriendBtn, "remove"},
                                       {card->DeclineFriendBtn, "decline"}}) {
        if (button->IsActive()) shown.push_back(name);
    }
    return shown;
}

/// The names in the card's strip of shared friends.
Texts SharedNames() {
    Texts names;
    for (const SharedFriendUI* row : FindComponents<SharedFriendUI>()) {
        if (row->IsRunning()) names.push_back(row->DisplayName->PlainText());
    }
    return names;
}

int Shown(const FriendsBadge& badge) {
    return badge.Back->IsActiveSelf() ? std::stoi(badge.Count->PlainText()) : 0;
}

int BadgeOf(const TestPlayer& player) {
    return player.Call(GetFriendsBadgeMethod)->Count;
}

Texts FriendsOf(const TestPlayer& player) {
    const auto answer = player.Call(GetFriendsListMethod, FunctionGetFriendsListRequest{});
    Texts ids;
    for (const auto& [id, profile] : answer->Profiles) ids.push_back(id);
    return ids;
}

void OpenCard(OnlineGame& game, const std::string& profileID) {
    UserInfoForm::Show(profileID);
    game.Settle();
    game.Step(2);
}

class FriendsCard : public testing::TestWithParam<Transport> {};

TEST_P(FriendsCard, TwoPlayersBecomeFriendsAndPartThroughTheCardWithBothBadgesRight) {
    SignedInGame game(GetParam(), {.scene = "lobby"});
    game.Step(3);
    const TestPlayer self = game.Self(), bob = game.NewPlayer();
    const FriendsBadge& badge = *game.Widget("Icons/Friends").GetInChildren<FriendsBadge>(Inactive::Include);
    // Whatever waited before, such as a demo rider's request.
    game.Play(1.2f);
    const int mine = Shown(badge), bobs = BadgeOf(bob);

    OpenCard(game, bob.id);
    EXPECT_EQ(FriendButtons(), Texts{"add"});
    game.Submit("AddFriend");
    EXPECT_EQ(FriendButtons(), Texts{}) << "waiting for Bob";
    EXPECT_EQ(BadgeOf(bob), bobs + 1);
    EXPECT_EQ(Shown(badge), mine);

    ASSERT_TRUE(bob.Call(AcceptFriendRequestMethod, FunctionFriendsRequest{{}, self.id}));
    OpenCard(game, bob.id);
    EXPECT_EQ(FriendButtons(), Texts{"remove"});
    EXPECT_EQ(BadgeOf(bob), bobs);
    EXPECT_EQ(FriendsOf(bob), Texts{self.id});
    game.Submit("RemoveFriend");
    EXPECT_EQ(FriendButtons(), Texts{"add"});
    EXPECT_TRUE(FriendsOf(bob).empty() && FriendsOf(self).empty()) << "ended for both";

    ASSERT_TRUE(bob.Call(SendFriendRequestMethod, FunctionFriendsRequest{{}, self.id}));
    ASSERT_TRUE(game.PlayUntil([&] { return Shown(badge) == mine + 1; }, 1.5f)) << "by its polling";
    OpenCard(game, bob.id);
    EXPECT_EQ(FriendButtons(), Texts{"decline"});
    game.Submit("DeclineFriend");
    EXPECT_EQ(FriendButtons(), Texts{"add"});
    EXPECT_EQ(Shown(badge), mine) << "the badge hears of the decline";
    EXPECT_FALSE(bob.Call(CheckFriendshipMethod, FunctionFriendsRequest{{}, self.id})->WaitForProfileAccept);
    EXPECT_EQ(BadgeOf(bob), bobs);
}

INSTANTIATE_TEST_SUITE_P(, FriendsCard, kBothTransports, TransportName);

/// Keeps the service's answers back while told to, and then hands them on, the newest first.
class HoldingLine : public CloudTransport {
public:
    explicit HoldingLine(std::unique_ptr<CloudTransport> line) : line_(std::move(line)) {}

    void Send(int id, CloudRequest request) override { line_->Send(id, std::move(request)); }
    std::vector<Arrival> Receive(bool all) override {
        std::vector<Arrival> arrivals = line_->Receive(all);
        std::ranges::move(arrivals, std::back_inserter(held_));
        if (holding) return {};
        std::ranges::sort(held_, std::greater{}, &Arrival::id);
        return std::exchange(held_, {});
    }

    bool holding = false;

private:
    std::unique_ptr<CloudTransport> line_;
    std::vector<Arrival> held_;
};

TEST(FriendsCardAnswers, AboutThePlayerShownBeforeAreNotDrawn) {
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    const TestPlayer self = game.Self(), asker = game.NewPlayer(), stranger = game.NewPlayer(),
                     mutual = game.NewPlayer(), host = game.NewOperator();
    ASSERT_TRUE(mutual.Call(UpdateProfileDisplayNameMethod, FunctionUpdateDisplayNameRequest{{}, "Mutual Meadow"}));
    for (const std::string& one : {self.id, asker.id})
        ASSERT_TRUE(host.Call(ForceAddFriendMethod, FunctionFriendsRequest{{one}, mutual.id}));
    ASSERT_TRUE(asker.Call(SendFriendRequestMethod, FunctionFriendsRequest{{}, self.id}));
    OpenCard(game, asker.id);
    ASSERT_EQ(FriendButtons(), Texts{"decline"});
    ASSERT_EQ(SharedNames(), Texts{"Mutual Meadow"});

    HoldingLine* line = nullptr;
    CloudClient::Current().Interpose([&](std::unique_ptr<CloudTransport> inner) {
        auto holding = std::make_unique<HoldingLine>(std::move(inner));
        line = holding.get();
        return holding;
    });
    line->holding = true;
    UserInfoForm::Show(asker.id);
    game.Step();
    UserInfoForm::Show(stranger.id);
    game.Step();
    // All of them at once, the stranger's before the asker's.
    line->holding = false;
    game.Settle();
    game.Step(3);
    EXPECT_EQ(FriendButtons(), Texts{"add"}) << "the stranger's, though the asker's answer came last";
    EXPECT_EQ(SharedNames(), Texts{});
    EXPECT_EQ(FindComponent<UserInfoForm>()->ProfileID(), stranger.id);
}

}  // namespace
}  // namespace vq
