/*
 * Tours the lobby at three screen sizes and with three ways of input, opening windows, reading
 * what they show and saving pictures on the way. The tests act through Tap, TapAt and TapOn, which
 * find a point on the screen, press there and then settle the game, so a check may follow
 * directly. Where another rider is needed, a second player calls the server's functions itself,
 * and the effect is awaited on the newcomer's screen; what the newcomer does is checked in turn
 * through calls made for the players. Names are looked up with Widget, whose exception for
 * anything not in sight serves as proof that a window has closed or is covered.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/community/chat/chat_message_row.h"
#include "game/community/chat/items_popup.h"
#include "game/community/clans/clan_screens.h"
#include "game/community/events/events_window.h"
#include "game/community/friends/friends_window.h"
#include "game/community/matchmaking/matchmaking_windows.h"
#include "game/economy/currency/currency_recharge_timer.h"
#include "play/lobby_windows.h"
#include "protocol/accounts/account.h"
#include "protocol/community/chat.h"
#include "protocol/community/clans.h"
#include "protocol/community/friends.h"
#include "protocol/community/matchmaking.h"
#include "protocol/community/notifications.h"
#include "protocol/constants.h"
#include "protocol/economy/inventory.h"
#include "services/device/device_services.h"
#include "support/online_game.h"
#include "support/shopper.h"

namespace vq {
namespace {

/// How the player reaches the screen.
enum class Hand { Mouse, Keys, Touch };

void Settle(OnlineGame& game) {
    // Alternates because a step that handles one answer may send the next request, which then
    // needs settling too.
    for (int i = 0; i < 4; ++i) {
        game.Settle();
        game.Step();
    }
}

/// A finger's tap, or the mouse's click, and the server's answers to what it did.
void TapAt(OnlineGame& game, Hand hand, Vec2 at) {
    // A touch is a press and a release with a frame after each, so the game sees the finger down
    // before it lifts. Mouse and Keys both take the other branch: the keyboard run still opens
    // things by clicking and differs in how it closes windows.
    if (hand == Hand::Touch) {
        game.Point(PointerEvent::Kind::Down, at, 0);
        game.Step();
        game.Point(PointerEvent::Kind::Up, at, 0);
        game.Step();
    } else {
        game.ClickAt(at);
    }
    Settle(game);
}

// The point is worked out before anything is pressed, so a name that can't be found fails here and
// sends no input.
void Tap(OnlineGame& game, Hand hand, std::string_view name) {
    TapAt(game, hand, game.PointOn(name));
}

/// The window's tabs, in the order in which they are laid out.
std::vector<Toggle*> TabsOf(SceneObject& window) {
    std::vector<Toggle*> tabs;
    for (Toggle* toggle : window.GetAllInChildren<Toggle>()) {
        // A window may hold other toggles as well. Those that count as tabs are active and have a
        // child named Label.
        if (toggle->Object().IsActive() && toggle->Object().FindChild("Label")) tabs.push_back(toggle);
    }
    return tabs;
}

// The parameter pairs a screen size with a way of input, and each test runs once for every pair.
class LobbyTour : public testing::TestWithParam<std::tuple<Int2, Hand>> {
protected:
    Int2 Size() const { return std::get<0>(GetParam()); }
    Hand Way() const { return std::get<1>(GetParam()); }
};

TEST_P(LobbyTour, ANewcomerOpensEveryWindowSeesItsHeaderAndGetsBack) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby", .size = Size()});
    game.Step(3);
    Settle(game);
    const std::string size = fmt::format("{}x{}", Size().x, Size().y);
    game.Snap(fmt::format("tour_{}_lobby", size));
    // Numbers the pictures in the order of the tour; the two digits keep 02 ahead of 10 when the
    // files are sorted by name.
    int index = 0;
    for (const auto& [opener, window] : kLobbyOpeners) {
        SCOPED_TRACE(opener);
        Tap(game, Way(), opener);
        game.Play(0.5f);
        Settle(game);
        const std::string shot = fmt::format("tour_{}_{:02}_{}", size, index++, window);
        EXPECT_NO_THROW(game.Widget(fmt::format("{}/TitleBar", window))) << "its header is in sight";
        game.Snap(shot);
        int tab = 0;
        // The tabs are collected once, before the first tap, so toggles that appear only when a
        // tab is opened are not visited.
        for (Toggle* toggle : TabsOf(game.Widget(window))) {
            TapAt(game, Way(), RectTransform::Of(*toggle).ScreenArea().Center());
            game.Play(0.3f);
            Settle(game);
            game.Snap(fmt::format("{}_tab{}", shot, tab++));
        }
        // Only the keyboard run leaves by Escape. The others use the close button, and a failure
        // there ends the test, since the open window would cover the lobby for the next opener.
        if (Way() == Hand::Keys) {
            game.Press(Key::Escape);
            Settle(game);
        } else {
            ASSERT_NO_THROW(Tap(game, Way(), fmt::format("{}/Close", window)));
        }
        // Looks for the close button whichever way the window was left, so both ways are held to
        // the same result.
        EXPECT_THROW(game.Widget(fmt::format("{}/Close", window)), std::exception) << "it closed";
        EXPECT_NO_THROW(game.Widget("PLAY")) << "back in the lobby";
    }
}

// Areas that only touch along an edge do not overlap: one ending at 100 and another starting at
// 100 are clear of each other.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_P(LobbyTour, TheBadgesOverTheLowerRowOfButtonsLeaveTheCaptionsAboveThemClear) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby", .size = Size()});
    game.Step(3);
    Settle(game);
    const SceneObject& economy = game.Widget("Icons/Economy");
    const SceneObject& community = game.Widget("Icons/Community");
    int badges = 0;
    for (SceneObject* button : community.Children()) {
        SceneObject* badge = button->FindDescendant("Back");
        // Buttons with no badge, or with one that is hidden, have nothing to measure and are not
        // counted.
        if (!badge || !badge->IsActive()) continue;
        ++badges;
        const Rect area = RectTransform::Of(*badge).ScreenArea();
        // Each badge is compared with every caption of the upper row, not just the nearest, as a
        // wide badge may reach a neighbour's. Every child of that row must have a Caption, which
        // is used here without a check.
        for (SceneObject* above : economy.Children()) {
            SCOPED_TRACE(fmt::format("{} under {}", button->name, above->name));
            EXPECT_FALSE(Overlap(area, RectTransform::Of(*above->FindChild("Caption")).ScreenArea()));
        }
    }
    // Without this count the test would pass with no badge on the screen at all.
    EXPECT_GE(badges, 2) << "a newcomer has a friend request and a clan invitation waiting";
}

TEST_P(LobbyTour, TheStoresStardustCountdownGoesOnWhenTheStoreOpensAgain) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby", .size = Size()});
    game.Step(3);
    Settle(game);
    // Reads only the timers in sight, so a closed store contributes nothing, and the count of two
    // below proves that both countdowns are running on the screen.
    const auto countdowns = [] {
        std::vector<std::string> shown;
        for (const CurrencyRechargeTimer* timer : FindComponents<CurrencyRechargeTimer>()) {
            if (timer->Object().IsActive()) shown.push_back(timer->TimerLabel->PlainText());
        }
        return shown;
    };
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Tap(game, Way(), "Icons/Store");
        // Long enough for a countdown that ticks once a second to have ticked since the store
        // opened.
        game.Play(1.5f);
        const std::vector<std::string> shown = countdowns();
        ASSERT_EQ(shown.size(), 2u) << "the lobby's and the store's";
        // Each ticks once a second, from when it was started.
        const auto seconds = [](const std::string& clock) {
            // Turns minutes and seconds into seconds, so "09:58" gives 9 * 60 + 58 = 598. It
            // relies on two digits on each side of the colon.
            return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2));
        };
        // The two were started at different moments and may tick up to a second apart, hence the
        // tolerance of 1.
        EXPECT_NEAR(seconds(shown[1]), seconds(shown[0]), 1) << shown[1] << " beside " << shown[0];
        Tap(game, Way(), "StoreWindow/Close");
        // Half a minute passes with the store closed. A countdown that stood still meanwhile would
        // be some 30 seconds off at the second opening, far outside the tolerance.
        game.Play(30);
    }
}

TEST_P(LobbyTour, TheInboxOffersNoLineToWriteInUntilADialogIsChosen) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby", .size = Size()});
    game.Step(3);
    Settle(game);
    Tap(game, Way(), "Icons/Inbox");
    Tap(game, Way(), "NotificationWindow/Private");
    EXPECT_TRUE(game.Sees("Choose a dialog"));
    // The send button stands for the whole line to write in: while no dialog is chosen it must not
    // be in sight.
    EXPECT_THROW(game.Widget("NotificationWindow/Send"), std::exception);
    game.Snap(fmt::format("inbox_private_{}x{}", Size().x, Size().y));

    // A rider writes, and the dialog that it starts opens with room to answer.
    const TestPlayer rider = game.NewPlayer();
    const TestPlayer self = game.Self();
    // The ID of a private chat is made from the IDs of both players, so the rider can write first,
    // before any dialog exists on the newcomer's side.
    FunctionSendChatMessageRequest line{.ChatID = PrivateChatID(rider.id, self.id),
                                        .ContentType = MessageContent::MESSAGE};
    line.InterlocutorProfileID = self.id;
    line.MessageBody = "hello there";
    ASSERT_TRUE(rider.Call(ServerFunctions::SendMessageToChatMethod, line));
    // The Private tab was last opened before the rider wrote, so the test goes to another tab and
    // back before it looks for the new dialog.
    Tap(game, Way(), "NotificationWindow/Messages");
    Tap(game, Way(), "NotificationWindow/Private");
    Tap(game, Way(), "DialogSlot");
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees("hello there"); }, 2));
    EXPECT_FALSE(game.Sees("Choose a dialog"));
    // The line to write in is wide enough for its hint.
    InputField& field = *game.Widget("NotificationWindow/Field").GetInChildren<InputField>();
    for (Text* text : field.Object().GetAllInChildren<Text>()) {
        // Compares the width that each text wants with the width of its own rectangle, so a hint
        // that would be cut off or wrapped fails at any of the screen sizes.
        EXPECT_LE(text->PreferredWidth(), RectTransform::Of(*text).Size().x) << text->PlainText();
    }
    game.TypeInto("NotificationWindow/Field", "hi back");
    Tap(game, Way(), "NotificationWindow/Send");
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees("hi back"); }, 2));
}

TEST_P(LobbyTour, TheItemPickerOfAWellStockedRiderScrollsWithinTheScreen) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby", .size = Size()});
    game.Step(3);
    Settle(game);
    Tap(game, Way(), "Icons/Chat");
    Tap(game, Way(), "ChatView/Input/Items");
    ASSERT_GT(FindComponents<ItemSlot>().size(), 30u) << "a newcomer's starting gifts fill many rows";
    EXPECT_NO_THROW(game.Widget("ItemsPopup/TitleBar"));
    // Searches inside the named window, because both windows have a part called TitleBar and a
    // search by that name alone could find the wrong one.
    const auto titleOf = [](std::string_view window) {
        return RectTransform::Of(*FindObject(window)->FindDescendant("TitleBar")).ScreenArea();
    };
    EXPECT_FALSE(Overlap(titleOf("ItemsPopup"), titleOf("ChatWindow")))
        << "the picker's title lies clear of the chat's";
    Tap(game, Way(), "ItemsPopup/Close");
    EXPECT_THROW(game.Widget("ItemsPopup/TitleBar"), std::exception);
}

TEST_P(LobbyTour, AnEventWithNoDateToCountToShowsNoEmptyClock) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby", .size = Size()});
    game.Step(3);
    Settle(game);
    Tap(game, Way(), "Icons/Events");
    std::vector<std::string> dated;
    for (const EventSlot* slot : FindComponents<EventSlot>()) {
        if (!slot->Object().IsActive()) continue;
        SCOPED_TRACE(slot->DisplayName->PlainText());
        // Holds in both directions: a date must have its backing, and an empty date must not leave
        // the backing standing alone.
        EXPECT_EQ(slot->DateBack->IsActive(), !slot->Date->GetText().empty());
        if (slot->DateBack->IsActive()) dated.push_back(slot->DisplayName->PlainText());
    }
    // The comparison covers the order of the slots as well as which of them have a date.
    EXPECT_EQ(dated, (std::vector<std::string>{"Weekend Fair", "Golden Hour", "Race Week"}))
        << "Champions is run by hand";
}

/// The row of that kind whose text says `text`, for pressing one of its buttons.
template <class Row>
SceneObject& RowSaying(std::string_view text) {
    // Hidden rows are skipped, and the text must match as a whole, so a name that is merely part
    // of a longer line is not taken. The first match wins, and the whole row is returned so that a
    // button can be sought inside it.
    for (Row* row : FindComponents<Row>()) {
        if (!row->Object().IsActive()) continue;
        for (const Text* label : row->Object().template GetAllInChildren<Text>()) {
            if (label->PlainText() == text) return row->Object();
        }
    }
    throw std::runtime_error(fmt::format("no row says {}", text));
}

void TapOn(OnlineGame& game, Hand hand, SceneObject& row, std::string_view button) {
    // Searches within the row, since each row has buttons of the same names.
    SceneObject* found = row.FindDescendant(button);
    // A failed assertion returns from this function only, so the calling test goes on; the failure
    // is still recorded under the button's name.
    ASSERT_NE(found, nullptr) << button;
    TapAt(game, hand, RectTransform::Of(*found).ScreenArea().Center());
}

TEST_P(LobbyTour, WithASecondRiderANewcomerChatsBefriendsJoinsAClanGetsAGiftAndIsMatched) {
    using namespace ServerFunctions;
    // Unlike the other tests here, this one talks to the server over Transport::Http.
    OnlineGame game(Transport::Http, {.scene = "lobby", .size = Size()});
    game.Step(3);
    Settle(game);
    const std::string size = fmt::format("{}x{}", Size().x, Size().y);
    const TestPlayer self = game.Self(), bravo = game.NewPlayer();
    // Bravo needs a name of his own first, as the friend row, his card and the duel are all
    // recognised by it further down.
    ASSERT_TRUE(bravo.Call(UpdateProfileDisplayNameMethod, FunctionUpdateDisplayNameRequest{{}, "Bravo Brightmane"}));
    ASSERT_TRUE(bravo.Call(UpdateProfileOnlineStateMethod, FunctionUpdateOnlineRequest{{}, 3'600'000}));

    // Bravo greets the newcomer in the global chat, who answers.
    FunctionSendChatMessageRequest hello{.ChatID = std::string(ChatIDs::Global),
                                         .ContentType = MessageContent::MESSAGE};
    hello.MessageBody = "Welcome, new rider!";
    ASSERT_TRUE(bravo.Call(SendMessageToChatMethod, hello));
    Tap(game, Way(), "Icons/Chat");
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees("Welcome, new rider!"); }, 2));
    game.TypeInto("ChatWindow/Field", "Thanks, Bravo!");
    Tap(game, Way(), "ChatWindow/Send");
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees("Thanks, Bravo!"); }, 2));
    game.Snap(fmt::format("riders_{}_chat", size));
    // Asks for a single message although two were sent. Getting the newcomer's reply shows that it
    // reached the server and is the latest in the chat.
    const auto heard =
        bravo.Call(GetMessagesFromChatMethod, GetChatMessagesRequest{{}, std::string(ChatIDs::Global), 1});
    ASSERT_EQ(heard->Messages.size(), 1u);
    EXPECT_EQ(heard->Messages[0].ContentRawData, "Thanks, Bravo!");
    Tap(game, Way(), "ChatWindow/Close");

    // Bravo asks to be friends, and the newcomer accepts.
    ASSERT_TRUE(bravo.Call(SendFriendRequestMethod, FunctionFriendsRequest{{}, self.id}));
    Tap(game, Way(), "Icons/Friends");
    Tap(game, Way(), "FriendsWindow/RequestedTab");
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees("Bravo Brightmane"); }, 2));
    game.Snap(fmt::format("riders_{}_friend_request", size));
    TapOn(game, Way(), RowSaying<FriendUI>("Bravo Brightmane"), "Accept");
    // The tap has already waited for the server's answers, so Bravo's own list can be read at
    // once. It shows the friendship from his side, and the tab below shows it from the newcomer's.
    const auto friends = bravo.Call(GetFriendsListMethod, FunctionGetFriendsListRequest{});
    EXPECT_TRUE(friends->Profiles.Contains(self.id));
    Tap(game, Way(), "FriendsWindow/FriendsTab");
    EXPECT_TRUE(game.Sees("Bravo Brightmane"));
    Tap(game, Way(), "FriendsWindow/Close");

    // Bravo makes a clan and invites the newcomer, who accepts in the clan window.
    const auto made = bravo.Call(
        CreateClanMethod,
        FunctionCreateClanRequest{.EntityID = "clan", .DisplayName = "Skyriders", .Description = "We ride the clouds"});
    ASSERT_TRUE(made);
    // Kept for the question about the members further down, after the newcomer has joined.
    const std::string clanID = made->ClanID;
    ASSERT_TRUE(bravo.Call(InviteToClanMethod, FunctionIDRequest{.ID = self.id}));
    Tap(game, Way(), "Icons/Clan");
    EXPECT_THROW(game.Widget("General/Buttons/Profile"), std::exception) << "no clan, so no clan profile to open";
    Tap(game, Way(), "General/Buttons/Invitations");
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees("Skyriders"); }, 2));
    game.Snap(fmt::format("riders_{}_clan_invitations", size));
    TapOn(game, Way(), RowSaying<ClanInvationResult>("Skyriders"), "Accept");
    ASSERT_TRUE(game.Sees("You have successfully join the clan"));
    Tap(game, Way(), "OK");
    // The two members are Bravo, who made the clan, and the newcomer.
    const auto members = bravo.Call(GetClanMembersMethod, FunctionGetClanProfilesRequest{.ClanID = clanID});
    EXPECT_EQ(members->Members.size(), 2u);
    game.Snap(fmt::format("riders_{}_clan_joined", size));
    // This button was not to be found before the invitation was accepted, so reaching it is itself
    // a sign that the window knows of the clan.
    Tap(game, Way(), "General/Buttons/Profile");
    EXPECT_TRUE(game.Sees("We ride the clouds"));
    EXPECT_FALSE(game.Sees("Error"));
    Tap(game, Way(), "Profile/Top/Back");
    Tap(game, Way(), "ClanWindow/Close");

    // Bravo's card, over the friends window, shows what there is to do with a friend of the clan, under its own title.
    Tap(game, Way(), "Icons/Friends");
    // RowSaying gives the row's object, from which the FriendUI is fetched again to reach its
    // avatar. The tap goes to the avatar's center, as that is what opens the card.
    TapAt(game, Way(),
          RectTransform::Of(RowSaying<FriendUI>("Bravo Brightmane").Require<FriendUI>().Avatar->Object())
              .ScreenArea()
              .Center());
    // The friendship and the clan made above are both needed here: without them there would be no
    // friend to remove and no shared clan to view.
    for (const char* button : {"Remove friend", "View clan", "Message"}) EXPECT_NO_THROW(game.Widget(button)) << button;
    const auto titleOf = [](std::string_view window) {
        return RectTransform::Of(*FindObject(window)->FindDescendant("TitleBar")).ScreenArea();
    };
    EXPECT_FALSE(Overlap(titleOf("UserInfoForm"), titleOf("FriendsWindow")));
    game.Snap(fmt::format("riders_{}_card", size));
    Tap(game, Way(), "UserInfoForm/Close");
    Tap(game, Way(), "FriendsWindow/Close");

    // A note from Bravo and a gift from the stable wait in the inbox.
    ASSERT_TRUE(bravo.Call(SendNotificationToProfileMethod,
                           FunctionSendNotificationToProfileRequest{
                               .ToProfileID = self.id, .NotificationTemplate = {.Title = "See you at the peak"}}));
    RewardObject gift;
    gift.BundledVirtualCurrencies["GD"] = 100;
    // The gift is sent by an operator, whereas the plain note above comes from Bravo, an ordinary
    // player.
    ASSERT_TRUE(game.NewOperator().Call(
        SendNotificationToProfileMethod,
        FunctionSendNotificationToProfileRequest{
            .ToProfileID = self.id, .NotificationTemplate = {.Title = "A gift for you", .RewardObject = gift}}));
    Tap(game, Way(), "Icons/Inbox");
    ASSERT_TRUE(game.Sees("See you at the peak") && game.Sees("A gift for you"));
    Tap(game, Way(), "A gift for you");
    // Read just before the claim, so the check sees only what the gift adds, whatever the balance
    // was.
    const int coins = Shopper(self).Coins();
    Tap(game, Way(), "Claim");
    EXPECT_EQ(Shopper(self).Coins(), coins + 100);
    game.Snap(fmt::format("riders_{}_gift", size));
    EXPECT_TRUE(game.Sees("Claimed")) << "in the pane, with no popup";

    // Bravo gives an item in their private dialog, and a tap on it claims it.
    const auto held = bravo.Call(GetProfileInventoryMethod, FunctionGetInventoryRequest{});
    ASSERT_FALSE(held->Instances.empty());
    // Refers into the answer in held, which therefore has to live until the counts below have been
    // compared.
    const ItemInstance& given = held->Instances.front();
    FunctionSendChatMessageRequest item{.ChatID = PrivateChatID(bravo.id, self.id),
                                        .InterlocutorProfileID = self.id,
                                        .ContentType = MessageContent::ITEM,
                                        .ItemInstanceID = given.ItemInstanceId};
    ASSERT_TRUE(bravo.Call(SendMessageToChatMethod, item));
    Tap(game, Way(), "NotificationWindow/Private");
    Tap(game, Way(), "DialogSlot");
    // Looks for the row anew each time, as it may not exist yet when the waiting begins. It
    // returns null until a message with an item is on the screen.
    const auto offered = [] {
        for (BubbleChatMessage* row : FindComponents<BubbleChatMessage>()) {
            if (row->Message().ContentType == MessageContent::ITEM) return row;
        }
        // The cast gives both returns the same type, without which the lambda's return type could
        // not be deduced.
        return static_cast<BubbleChatMessage*>(nullptr);
    };
    // Waits for the row and then for its item slot, which may become active later than the row
    // itself. The null check has to come first.
    ASSERT_TRUE(game.PlayUntil([&] { return offered() && offered()->SlotDrawer->Object().IsActive(); }, 2));
    const int before = Shopper(self).Count(given.ItemId);
    TapAt(game, Way(), RectTransform::Of(*offered()->SlotDrawer).ScreenArea().Center());
    EXPECT_TRUE(game.Sees("Success"));
    // One more than before, counted for the kind of item and not the single instance, in case the
    // newcomer already held some of that kind.
    EXPECT_EQ(Shopper(self).Count(given.ItemId), before + 1);
    game.Snap(fmt::format("riders_{}_item_claimed", size));
    Tap(game, Way(), "OK");
    // Held down, the bubble still opens the message's menu.
    const int finger = Way() == Hand::Touch ? 0 : kMousePointer;
    const Vec2 bubble = RectTransform::Of(*offered()->Bubble).ScreenArea().Center() + Vec2(80, 0);
    game.Point(PointerEvent::Kind::Down, bubble, finger);
    // The time between down and up is what makes this a hold; a tap lets only one frame pass.
    game.Play(0.8f);
    game.Point(PointerEvent::Kind::Up, bubble, finger);
    Settle(game);
    EXPECT_TRUE(game.Sees("View profile"));
    // Takes away the menu alone. The window behind it must still be there for its close button to
    // be tapped next.
    game.Press(Key::Escape);
    Settle(game);
    Tap(game, Way(), "NotificationWindow/Close");

    // Bravo waits for a duel, and the newcomer's ride finds him.
    const EntityKey entity{bravo.id, std::string(QuobConstants::EntityPlayerType)};
    // Bravo's ticket is in the queue before the newcomer rides, so an opponent is already waiting
    // and the match depends on no third player.
    ASSERT_TRUE(bravo.Call(ServiceCalls::CreateMatchmakingTicket,
                           CreateMatchmakingTicketRequest{{entity, {"{}"}}, 120, std::nullopt, "Duel"}));
    Tap(game, Way(), "Compete/Matchmaking");
    TapOn(game, Way(), RowSaying<MatchmakingQueue>("Duel"), "Ride");
    // Waits up to 13 seconds for the match, where the earlier waits allow 2, and wants the title
    // and the opponent's name in sight together.
    ASSERT_TRUE(game.PlayUntil([&] { return game.Sees("Duel!") && game.Sees("Bravo Brightmane"); }, 13));
    game.Snap(fmt::format("riders_{}_duel", size));
    Tap(game, Way(), "Let's ride");
    EXPECT_FALSE(game.Sees("Duel!"));
}

TEST(RatingPrompt, AWindowOpenedWhileItAsksStandsInFrontOfIt) {
    OnlineGame game(Transport::Embedded, {.scene = "lobby"});
    game.Step(3);
    Settle(game);
    // The callback ignores its result, since the test is only about where the prompt stands on the
    // screen.
    DeviceServices::GetReview().LaunchReviewFlow(Untied([](ReviewError) {}));
    game.Step(2);
    ASSERT_TRUE(game.Sees("Enjoying Vosqueth?"));
    for (const auto& [opener, window] : kLobbyOpeners) {
        SCOPED_TRACE(window);
        game.Click(opener);
        Settle(game);
        EXPECT_NO_THROW(game.Widget(fmt::format("{}/TitleBar", window)));
        // The prompt is still open but covered, and Widget throws for that as it does for
        // something that is gone.
        EXPECT_THROW(game.Widget("Not now"), std::exception) << "behind the window";
        game.Click(fmt::format("{}/Close", window));
        Settle(game);
    }
    game.Snap("rating_prompt_lobby");
    // Can be clicked again now that every window is closed, which proves that the prompt outlasted
    // them all and was only hidden behind them.
    game.Click("Not now");
    game.Step(2);
    EXPECT_FALSE(game.Sees("Enjoying Vosqueth?"));
}

// Three sizes by three hands make nine runs of each LobbyTour test. Each is named after its size
// and hand, joined by an underscore, so the names stay distinct.
INSTANTIATE_TEST_SUITE_P(, LobbyTour,
                         testing::Combine(testing::Values(Int2{960, 720}, Int2{1280, 720}, Int2{1600, 720}),
                                          testing::Values(Hand::Mouse, Hand::Keys, Hand::Touch)),
                         [](const auto& info) {
                             const Int2 size = std::get<0>(info.param);
                             return fmt::format("{}x{}_{}", size.x, size.y, NameOf(std::get<1>(info.param)));
                         });

}  // namespace
}  // namespace vq
