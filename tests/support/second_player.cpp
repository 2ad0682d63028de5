/*
 * Acts as a second rider by counting down frames and then making one randomly chosen move against
 * the service. `Step` holds the countdown, `Act` picks and performs the move, and `Note` files its
 * outcome. The countdown and the choices draw from one seeded generator, so an added or removed
 * draw shifts all the later ones. Refusals are counted and do not fail the test; only the setup in
 * the constructor is expected to succeed.
 */
#include "support/second_player.h"

#include "protocol/accounts/account.h"
#include "protocol/community/chat.h"
#include "protocol/community/clans.h"
#include "protocol/community/friends.h"
#include "protocol/community/notifications.h"

namespace vq {

using namespace ServerFunctions;

// `framesToAct_` is drawn from `random_`, so the class must go on declaring `settings_` and
// `random_` before it.
SecondPlayer::SecondPlayer(TestPlayer rider, TestPlayer host, std::string playerID, Settings settings)
    : rider_(std::move(rider)),
      host_(std::move(host)),
      playerID_(std::move(playerID)),
      settings_(settings),
      random_(settings.seed),
      framesToAct_(Between(settings.leastFrames, settings.mostFrames)) {
    EXPECT_TRUE(rider_.Call(UpdateProfileDisplayNameMethod, FunctionUpdateDisplayNameRequest{{}, "Wren Windsong"}));
    const auto clan = rider_.Call(CreateClanMethod, FunctionCreateClanRequest{.DisplayName = "Windsong Riders",
                                                                              .Description = "We ride at dawn",
                                                                              .Visibility = ClanVisibility::OPEN});
    EXPECT_TRUE(clan);
    // The clan's id is kept because `KickClanMember` needs it; the invitation does not name a
    // clan. Reading `body` directly adds no second failure to the one reported above.
    clanID_ = clan.body.ClanID;
}

void SecondPlayer::Step() {
    // A draw of 60 means that the sixtieth call acts: the first leaves 59, and the sixtieth
    // reaches 0.
    if (--framesToAct_ > 0) return;
    framesToAct_ = Between(settings_.leastFrames, settings_.mostFrames);
    Act();
}

// Acts taken are counted by kind, but refusals share one total.
void SecondPlayer::Note(const char* act, bool taken) {
    if (taken) {
        ++taken_[act];
    } else {
        ++refused_;
    }
}

// Every branch ends in a single `Note`, so an act adds one either to its kind or to the refusals.
void SecondPlayer::Act() {
    // Both ends are included, which gives six equal draws. Two of them are chat, so a third of the
    // acts are lines and a sixth falls to each other kind.
    switch (Between(0, 5)) {
        case 0:
        case 1: {
            const bool privately = Between(0, 1);
            FunctionSendChatMessageRequest line{
                .ChatID = privately ? PrivateChatID(rider_.id, playerID_) : std::string(ChatIDs::Global),
                .InterlocutorProfileID = privately ? playerID_ : "",
                .ContentType = MessageContent::MESSAGE};
            // The number rises before the call and is shared by both chats, so no two lines have
            // the same text, even after a refusal.
            line.MessageBody = fmt::format("Race you to the peak, round {}!", ++lines_);
            return Note(privately ? "private line" : "chat line", bool(rider_.Call(SendMessageToChatMethod, line)));
        }
        case 2: {
            const FunctionFriendsRequest request{{}, playerID_};
            // A refused request is not counted by itself. Only the outcome of the unfriending that
            // follows is noted, and the same goes for the clan invitation and kick below.
            if (rider_.Call(SendFriendRequestMethod, request)) return Note("friend request", true);
            // Friends already, or asked already: part, so that the next request means something again.
            return Note("unfriending", bool(rider_.Call(RemoveFriendMethod, request)));
        }
        case 3: {
            if (rider_.Call(InviteToClanMethod, FunctionIDRequest{.ID = playerID_}))
                return Note("clan invitation", true);
            // In a clan, perhaps this one: let them go, so that the next invitation can be taken.
            return Note("clan kick",
                        bool(rider_.Call(KickClanMemberMethod, FunctionKickClanMemberRequest{{}, playerID_, clanID_})));
        }
        case 4: {
            const FunctionSendNotificationToProfileRequest note{
                {}, playerID_, {"Wren says hi", "See you at the lake", {}, "{}"}};
            return Note("inbox message", bool(rider_.Call(SendNotificationToProfileMethod, note)));
        }
        default: {
            const FunctionSendNotificationToProfileRequest gift{
                {},
                playerID_,
                {"A gift from Wren", "For the ride", RewardObject{.BundledVirtualCurrencies = {{"GD", 5}}}, ""}};
            // This is the one act sent by `host_`, because the message carries a reward of 5 GD.
            return Note("inbox gift", bool(host_.Call(SendNotificationToProfileMethod, gift)));
        }
    }
}

}  // namespace vq
