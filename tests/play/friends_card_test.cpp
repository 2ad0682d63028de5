/*
 * Checks the player card: which friend buttons it offers, how it words a profile, and which
 * answers it ignores. `TestPlayer` objects act as other players by calling the server directly,
 * while the player's own moves go through the card's buttons; server state, card and badge are
 * then compared. `OpenCard` must run again after another player's call, because the tests read the
 * new relation from a newly opened card. The last test reorders the server's answers with
 * `HoldingLine`.
 */
#include "game/accounts/profile_config_data.h"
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
    // A missing or closed card gives its own entry, so it can't pass for an open card without
    // buttons, which gives an empty list.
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
    // Rows that are not running are skipped, as they are not part of what the card shows.
    for (const SharedFriendUI* row : FindComponents<SharedFriendUI>()) {
        if (row->IsRunning()) names.push_back(row->DisplayName->PlainText());
    }
    return names;
}

int Shown(const FriendsBadge& badge) {
    // A hidden badge is zero; its text is parsed only while it is shown.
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
    // Lets the server's answers in before two frames draw them, so that callers can read the card
    // at once.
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
    // Both counts may start above zero, so the checks below are relative to them.
    const int mine = Shown(badge), bobs = BadgeOf(bob);

    OpenCard(game, bob.id);
    EXPECT_EQ(FriendButtons(), Texts{"add"});
    game.Submit("AddFriend");
    EXPECT_EQ(FriendButtons(), Texts{}) << "waiting for Bob";
    // A request counts for the one who has to answer it: Bob's badge grows, the sender's stays.
    EXPECT_EQ(BadgeOf(bob), bobs + 1);
    EXPECT_EQ(Shown(badge), mine);

    // Bob accepts past the open card, hence the second opening below.
    ASSERT_TRUE(bob.Call(AcceptFriendRequestMethod, FunctionFriendsRequest{{}, self.id}));
    OpenCard(game, bob.id);
    EXPECT_EQ(FriendButtons(), Texts{"remove"});
    EXPECT_EQ(BadgeOf(bob), bobs);
    EXPECT_EQ(FriendsOf(bob), Texts{self.id});
    game.Submit("RemoveFriend");
    EXPECT_EQ(FriendButtons(), Texts{"add"});
    EXPECT_TRUE(FriendsOf(bob).empty() && FriendsOf(self).empty()) << "ended for both";

    // Now the request runs the other way, so the player's own badge has to grow and the card has
    // to offer the decline.
    ASSERT_TRUE(bob.Call(SendFriendRequestMethod, FunctionFriendsRequest{{}, self.id}));
    ASSERT_TRUE(game.PlayUntil([&] { return Shown(badge) == mine + 1; }, 1.5f)) << "by its polling";
    OpenCard(game, bob.id);
    EXPECT_EQ(FriendButtons(), Texts{"decline"});
    game.Submit("DeclineFriend");
    EXPECT_EQ(FriendButtons(), Texts{"add"});
    EXPECT_EQ(Shown(badge), mine) << "the badge hears of the decline";
    // The server must have dropped the request too, not just the card its button.
    EXPECT_FALSE(bob.Call(CheckFriendshipMethod, FunctionFriendsRequest{{}, self.id})->WaitForProfileAccept);
    EXPECT_EQ(BadgeOf(bob), bobs);
}

INSTANTIATE_TEST_SUITE_P(, FriendsCard, kBothTransports, TransportName);

// Groups the card's texts so that a case is compared in one step; gtest prints both sides through
// `operator<<` when they differ.
struct CardTexts {
    std::string level, experience, clan, lastSeen;
    bool operator==(const CardTexts&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const CardTexts& t) {
        return out << fmt::format("[{}] [{}] [{}] [{}]", t.level, t.experience, t.clan, t.lastSeen);
    }
};

CardTexts ShownTexts(const UserInfoForm& card) {
    return {card.Level->PlainText(), card.Exp->PlainText(), card.Clan->PlainText(), card.Notification->PlainText()};
}

// Despite the field's name it takes the time that has passed, not a point in time.
OnlineStatusData SeenAgo(Duration ago) {
    return {.LastSeenOnlineTimeStamp = ago.count()};
}

TEST(PlayerCard, SaysLevelExperienceClanAndWhenLastSeenAsTheProfileHasThem) {
    using namespace std::chrono_literals;
    SignedInGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    const TestPlayer bob = game.NewPlayer();
    ASSERT_TRUE(bob.Call(UpdateProfileDisplayNameMethod, FunctionUpdateDisplayNameRequest{{}, "Bob Brightwing"}));
    OpenCard(game, bob.id);
    UserInfoForm& card = *FindComponent<UserInfoForm>();
    ASSERT_TRUE(card.IsRunning());
    ASSERT_TRUE(card.CurrentInfo() && card.CurrentInfo()->Level) << "read with the level";
    EXPECT_EQ(card.DisplayName->PlainText(), "Bob Brightwing");
    EXPECT_EQ(card.Level->PlainText(), fmt::format("{} Level", card.CurrentInfo()->Level->Level.value()));
    EXPECT_EQ(card.Clan->PlainText(), "Not Exist");
    EXPECT_FALSE(card.ViewClanBtn->IsActiveSelf());

    // A copy, because `with` builds every case from it while `Display` keeps giving the card other
    // results.
    const QuobGetProfileResult read = *card.CurrentInfo();
    // Changes only level, status and clan and keeps the rest of the profile as read. Without a
    // clan ID the clan record is left out as well.
    const auto with = [&](std::optional<EntityLevelInfo> level, std::optional<OnlineStatusData> status,
                          std::string clanID = "", std::string clanName = "") {
        QuobGetProfileResult shown = read;
        shown.Level = level;
        shown.OnlineStatus = status;
        shown.ClanID = clanID;
        shown.ClanEntity = clanID.empty() ? std::nullopt : std::optional(ClanEntity{.DisplayName = clanName});
        return shown;
    };
    // Elapsed time is cut to its largest whole unit: 5 minutes 30 seconds reads 5m, 3 hours 59
    // minutes reads 3h, and 50 hours read 2d. Under a minute there is no text at all. A missing
    // level leaves its place blank, while an experience of 0 is still written.
    const struct {
        const char* why;
        QuobGetProfileResult result;
        CardTexts shown;
    } cases[] = {
        {"level and experience, online",
         with(EntityLevelInfo{350, 5}, OnlineStatusData{.IsOnline = true}),
         {"5 Level", "350", "Not Exist", "Online"}},
        {"no level record, no status", with(std::nullopt, std::nullopt), {" Level", "", "Not Exist", ""}},
        {"a level without experience, seen under a minute ago",
         with(EntityLevelInfo{std::nullopt, 7}, SeenAgo(59s)),
         {"7 Level", "", "Not Exist", ""}},
        {"experience without a level, minutes ago",
         with(EntityLevelInfo{40, std::nullopt}, SeenAgo(5min + 30s)),
         {" Level", "40", "Not Exist", "Last seen 5m ago"}},
        {"hours ago, in a clan",
         with(EntityLevelInfo{0, 1}, SeenAgo(3h + 59min), "clan-1", "Sky Riders"),
         {"1 Level", "0", "Sky Riders", "Last seen 3h ago"}},
        {"days ago", with(EntityLevelInfo{12, 2}, SeenAgo(50h)), {"2 Level", "12", "Not Exist", "Last seen 2d ago"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        card.Display(c.result);
        game.Step(2);
        EXPECT_EQ(ShownTexts(card), c.shown);
        EXPECT_EQ(card.ViewClanBtn->IsActiveSelf(), !c.result.ClanID.empty());
        EXPECT_FLOAT_EQ(RectTransform::Of(*card.Clan).Size().x, card.Clan->PreferredWidth()) << "as wide as its text";
    }
    card.Display(with(EntityLevelInfo{350, 5}, SeenAgo(2h), "clan-1", "Sky Riders"));
    game.Step(2);
    game.Snap("player_card_with_level");
    card.Display(with(std::nullopt, SeenAgo(20s)));
    game.Step(2);
    game.Snap("player_card_without_level");

    // A reference into the shared config, so the switch outlives this card and must be turned on
    // again at the end. The loop uses only non-fatal checks, which lets it get there.
    bool& enabled = QuobScriptable::Get<ProfileConfigData>().EnableOnlineStatus;
    enabled = false;
    for (const OnlineStatusData& status : {OnlineStatusData{.IsOnline = true}, SeenAgo(2h)}) {
        card.Display(with(EntityLevelInfo{350, 5}, status));
        EXPECT_EQ(card.Notification->PlainText(), "") << "online status is switched off";
    }
    enabled = true;
}

/// Keeps the service's answers back while told to, and then hands them on, the newest first.
class HoldingLine : public CloudTransport {
public:
    explicit HoldingLine(std::unique_ptr<CloudTransport> line) : line_(std::move(line)) {}

    // Requests pass at once, so the server handles them in their own order; only the answers are
    // reordered.
    void Send(int id, CloudRequest request) override { line_->Send(id, std::move(request)); }
    std::vector<Arrival> Receive(bool all) override {
        std::vector<Arrival> arrivals = line_->Receive(all);
        // Collected before the flag is looked at, so answers that arrive during the hold are kept.
        std::ranges::move(arrivals, std::back_inserter(held_));
        if (holding) return {};
        // Requests 4, 5 and 6 come back as 6, 5, 4. The exchange then empties the store, so no
        // answer is handed on twice.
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
    // An operator befriends Mutual Meadow with both the player and the asker, which makes her
    // their shared friend.
    for (const std::string& one : {self.id, asker.id})
        ASSERT_TRUE(host.Call(ForceAddFriendMethod, FunctionFriendsRequest{{one}, mutual.id}));
    ASSERT_TRUE(asker.Call(SendFriendRequestMethod, FunctionFriendsRequest{{}, self.id}));
    OpenCard(game, asker.id);
    ASSERT_EQ(FriendButtons(), Texts{"decline"});
    ASSERT_EQ(SharedNames(), Texts{"Mutual Meadow"});

    // The client takes ownership of the wrapper; this pointer only lets the test work its flag and
    // is good as long as the client keeps that line.
    HoldingLine* line = nullptr;
    CloudClient::Current().Interpose([&](std::unique_ptr<CloudTransport> inner) {
        auto holding = std::make_unique<HoldingLine>(std::move(inner));
        line = holding.get();
        return holding;
    });
    line->holding = true;
    UserInfoForm::Show(asker.id);
    // A frame between the two calls lets the first card's read go out before the second is asked
    // for.
    game.Step();
    UserInfoForm::Show(stranger.id);
    game.Step();
    // The two cards' reads at once, the stranger's before the asker's: each opens the card in turn, and the
    // asker's, which came last, stays. What the stranger's card asked then comes after what the asker's asked.
    line->holding = false;
    game.Settle();
    game.Step(3);
    EXPECT_EQ(FindComponent<UserInfoForm>()->ProfileID(), asker.id);
    // The stranger's card would offer "add" and no shared friend, so either one here would mean
    // that a late answer was drawn.
    EXPECT_EQ(FriendButtons(), Texts{"decline"}) << "the asker's, though the stranger's answer came last";
    EXPECT_EQ(SharedNames(), Texts{"Mutual Meadow"});
}

}  // namespace
}  // namespace vq
