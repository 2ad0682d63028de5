/*
 * Checks the shared ride and its chat as a single rider meets them, through the same buttons and
 * text fields a user has. The fixture walks the menus into the offline room, so each test begins
 * with a PnHorse as the player. Phrases, the countdown and typed lines all end in that horse's
 * message bubble, where the tests read them back. Game time moves only when a test plays or steps
 * it, so the waits between clicks are part of what is checked.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_mesh.h"
#include "game/multiplayer/pn_basic_chat.h"
#include "game/multiplayer/pn_horse.h"
#include "game/shell/game_manager.h"
#include "game/shell/settings/zyv_pref_base.h"
#include "services/realtime/realtime_client.h"
#include "support/game.h"
#include "support/rider.h"

namespace vq {
namespace {

/// The winter area, ridden alone in the offline room.
class Alone : public testing::Test {
protected:
    // The order matters: the nickname goes in before the ride is entered, because the name tag and
    // the stored nick are both expected to hold it. The waits give each screen time to come up
    // before the next click looks for its button.
    Alone() {
        game.Play(1);
        game.Click("Together button");
        game.Play(0.5f);
        game.TypeInto("Nickname", "Comet");
        game.Click("Ride alone");
        game.Play(1);
    }

    // Asks the game manager anew at each call, so it gives whichever horse is the player at that
    // moment.
    PnHorse& Horse() { return GameManager::GetPlayer()->Require<PnHorse>(); }

    Game game{{.scene = "winter"}};
};

TEST_F(Alone, TheNetworkedHorseTakesOverWithItsNameTag) {
    ASSERT_NE(PnPlayer::localplayer, nullptr);
    PnHorse& horse = Horse();
    EXPECT_EQ(horse.Object().tag, "Player");
    EXPECT_TRUE(horse.Object().name.ends_with("(Local)"));
    EXPECT_EQ(FindTagged("Player"), &horse.Object());
    EXPECT_EQ(horse.tm->GetText(), "Comet");
    EXPECT_EQ(ZyvPrefBase::GetString("nick"), "Comet");
    EXPECT_TRUE(RealtimeClient::Current().InRoom());
    EXPECT_TRUE(RealtimeClient::Current().IsMasterClient());

    // Being tagged as the player is not enough: the horse must also cover 30 units along +z when
    // it is steered.
    Rider rider(game);
    const Vec3 from = rider.Position();
    ASSERT_TRUE(rider.RideTo(from + Vec3(0, 0, 30)));
    game.Snap("together_alone");
}

TEST_F(Alone, APhraseShowsInTheBubbleForThreeSeconds) {
    game.Click("Chat button");
    game.Play(0.3f);
    game.Click("Want to race?");
    game.Play(0.2f);
    PnHorse& horse = Horse();
    EXPECT_TRUE(horse.message->Object().IsActive());
    EXPECT_EQ(horse.message->GetText(), "Want to race?");
    game.Snap("together_bubble");
    // With the 0.2 seconds since the click this makes 3.2, just past the three the bubble stays.
    game.Play(3);
    EXPECT_FALSE(horse.message->Object().IsActive());
}

TEST_F(Alone, TheCountdownButtonSaysWhatItDoesAndCountsInTheBubble) {
    game.Click("Chat button");
    game.Play(0.3f);
    EXPECT_FALSE(game.Sees("[Countdown]"));
    game.Click("3, 2, 1, Go!");
    game.Play(0.2f);
    EXPECT_EQ(Horse().message->GetText(), "3");
    // The figure 3 was read at 0.2 seconds and this wait ends at 3.2, so the three figures have
    // passed and the last word stands.
    game.Play(3);
    EXPECT_EQ(Horse().message->GetText(), "Go!");
}

TEST_F(Alone, ATypedLineNeedsTheSumOnceAndOnlyFriendlyWords) {
    game.Click("Chat button");
    game.Play(0.3f);
    game.Click("Type a message…");
    game.Play(0.5f);
    ChatRules& rules = *FindComponent<ChatRules>();
    game.TypeInto("Answer", "7");
    game.Click("Check");
    game.Play(0.2f);
    EXPECT_TRUE(game.Sees("Not right"));
    // The right answer is wrapped in blanks and a plus sign, which the check has to read past.
    game.TypeInto("Answer", fmt::format(" +{} ", rules.val1 + rules.val2));
    game.Click("Check");
    game.Play(0.5f);
    EXPECT_EQ(ZyvPrefBase::GetInt("chatact"), 1);

    // The search includes inactive objects, so it does not depend on the chat panel being open at
    // this moment.
    PnBasicChat& chat = *FindComponent<PnBasicChat>(Inactive::Include);
    const struct {
        const char* line;
        bool sendable;
    } lines[] = {{"Hello World", true}, {"meet at 5", false}, {"hi  there", false}, {"<b>hi", false}};
    // Capitals pass, while a digit, two spaces in a row and an angle bracket each make the line
    // unsendable. Each line is typed into the same field, so cansend must be worked out again
    // after every change.
    for (const auto& line : lines) {
        game.TypeInto("Message", line.line);
        game.Play(0.1f);
        EXPECT_EQ(chat.cansend, line.sendable) << line.line;
    }
    game.TypeInto("Message", "Follow me to the lake");
    game.Play(0.1f);
    game.Click("Send");
    game.Play(0.2f);
    // The line goes out in lower case and with a blank after its last word, so the bubble differs
    // from what was typed.
    EXPECT_EQ(Horse().message->GetText(), "follow me to the lake ");

    game.Click("Type a message…");
    game.Play(0.5f);
    EXPECT_TRUE(game.Sees("Say something")) << "the sum is asked only once";
}

TEST_F(Alone, KeysTypedIntoTheLineGoToItAndNotToTheHorse) {
    ZyvPrefBase::SetInt("chatact", 1);  // The sum was answered on an earlier ride.
    game.Click("Chat button");
    game.Play(0.3f);
    game.Click("Type a message…");
    game.Play(0.5f);
    ASSERT_TRUE(game.Sees("Say something"));
    AnimalController& animal = *Horse().animal;
    const Vec3 from = animal.Object().Position();
    const Vec3 facing = animal.Object().Forward();

    // As a keyboard types, without a click on the line: each key goes down, gives its letter and comes up. The words
    // hold the keys that ride (W, A, S, D) and the one that takes off (Space).
    const std::string phrase = "we swim west fast";
    for (const char letter : phrase) {
        // Letters map to keys by their distance from a: w is 22 after a, so it gives Key::A + 22.
        // The phrase may therefore hold only lower-case letters and spaces.
        const Key key = letter == ' ' ? Key::Space : Key(int(Key::A) + (letter - 'a'));
        game.Hold(key);
        Input::Send(TextEvent{std::string(1, letter)});
        // Each key stays down for 12 steps and up for 2, so the 17 characters take 238 steps,
        // ample time for a horse that listened to move.
        game.Step(12);
        game.Release(key);
        game.Step(2);
    }
    game.Play(0.5f);
    EXPECT_EQ(game.Widget("Message").GetInChildren<InputField>()->GetText(), phrase);
    EXPECT_LT(Distance(animal.Object().Position(), from), 0.05f);
    // A dot product of 0.999 allows a turn of about 2.6 degrees.
    EXPECT_GT(Dot(animal.Object().Forward(), facing), 0.999f) << "it did not turn";
    EXPECT_FALSE(animal.IsIn(AnimalStateId::Fly));
    game.Snap("together_typed_line");

    game.Click("Send");
    game.Play(0.2f);
    EXPECT_EQ(Horse().message->GetText(), phrase + " ");
    EXPECT_FALSE(game.Sees("Say something"));

    // Escape is not the line's to keep: from an open line, as from the ride, it leaves the ride.
    game.Click("Type a message…");
    game.Play(0.5f);
    ASSERT_TRUE(game.Widget("Message").GetInChildren<InputField>()->HasFocus());
    // Taken before Escape is pressed, because the reference turns empty once the animal is gone
    // and that is how leaving the ride is seen.
    const Ref<AnimalController> ridden = Horse().animal;
    game.Press(Key::Escape);
    game.Play(0.2f);
    EXPECT_FALSE(ridden);
}

TEST_F(Alone, ATrickPlaysOnceThoughItsCallAlsoRunsOnTheSender) {
    AnimalModes& modes = Horse().animal->modes;
    int started = 0, ended = 0;
    modes.started.Add(Untied([&](int, int) { ++started; }));
    modes.ended.Add(Untied([&](int, int) { ++ended; }));
    game.Click("Trick");
    game.Play(0.1f);
    // Alone in the room the sender is also the one who receives the call, so a trick played both
    // on sending and on receipt would count 2.
    EXPECT_EQ(started, 1);
    EXPECT_NE(modes.Code(), 0);
    modes.Interrupt();
    EXPECT_EQ(ended, 1);
    // Ending the trick must not let a second start through.
    EXPECT_EQ(started, 1);
}

TEST_F(Alone, PhrasesCloserThanThreeQuartersOfASecondAreDropped) {
    PnHorse& horse = Horse();
    game.Play(1);
    horse.SendChat(1);
    game.Play(0.5f);
    // Half a second after the first phrase, so it is dropped. The next try comes at 0.5 + 0.1 +
    // 0.3 = 0.9 seconds and is shown, though only 0.4 after the dropped one: a dropped phrase does
    // not restart the wait.
    horse.SendChat(2);
    game.Play(0.1f);
    EXPECT_EQ(horse.message->GetText(), PnBasicChat::chatitems[1]);
    game.Play(0.3f);
    horse.SendChat(2);
    game.Play(0.1f);
    EXPECT_EQ(horse.message->GetText(), PnBasicChat::chatitems[2]);
    // The 3 is not shown either: one bad index voids the whole list and the bubble keeps its text.
    horse.LoadChatAdvanced({3, 9999});
    EXPECT_EQ(horse.message->GetText(), PnBasicChat::chatitems[2]) << "an index beyond the list shows nothing";
}

}  // namespace
}  // namespace vq
