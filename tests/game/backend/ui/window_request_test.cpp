/*
 * Checks when the answer to a title data request still reaches the window that asked. Asker sends
 * the request through vq::Ask, a step then changes the window before the answer comes, and playing
 * on for half a second lets it arrive. The last test does the same with a logout between request
 * and answer.
 */
#include "game/backend/ui/window_request.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/backend/core/quob_title_data_module.h"
#include "game/backend/core/title_data_container.h"
#include "support/online_game.h"

namespace vq {
namespace {

struct Welcome : TitleCustomData {
    std::string Headline;
    RECORD(Welcome, Headline);
};

/// A window that asks for one title entry and notes what it hears.
class Asker : public Component {
public:
    COMPONENT(Asker);

    // The call below needs its vq:: prefix, because this member would otherwise hide the free
    // function of the same name.
    void Ask(const char* key, LateAnswer late) {
        QuobModule::Get<ITitleModule>().GetTitleDataByKey<Welcome>(
            key, vq::Ask(
                     this, [this](const QuobGetTitleDataResult<Welcome>&) { ++answers; }, late));
    }
    int answers = 0;
};

TEST(WindowRequest, AnAnswerAfterTheWindowHidOrMovedOnDoesWhatTheWindowSaid) {
    // Each row sends one request, runs its meanwhile step and states how many answers are heard
    // and whether an error popup shows. The row that hides and shows again proves that hiding
    // itself ends the request: being visible when the answer comes is not enough.
    const struct {
        const char* what;
        const char* key;  ///< Of an entry that the title has, or not.
        LateAnswer late;
        std::function<void(Asker&)> meanwhile;
        int answers;
        bool popup;
    } cases[] = {
        {"shown", "Welcome", LateAnswer::Ignore, [](Asker&) {}, 1, false},
        {"shown, failed", "Nothing", LateAnswer::Ignore, [](Asker&) {}, 0, true},
        {"hidden", "Welcome", LateAnswer::Ignore, [](Asker& a) { a.Object().SetActive(false); }, 0, false},
        {"hidden, failed", "Nothing", LateAnswer::Ignore, [](Asker& a) { a.Object().SetActive(false); }, 0, false},
        {"hidden and shown again", "Welcome", LateAnswer::Ignore,
         [](Asker& a) { a.Object().SetActive(false), a.Object().SetActive(true); }, 0, false},
        {"moved on", "Welcome", LateAnswer::Ignore, [](Asker& a) { a.ShowAnew(); }, 0, false},
        {"hidden, but taking it", "Welcome", LateAnswer::Take, [](Asker& a) { a.Object().SetActive(false); }, 1, false},
        {"hidden, taking a failure", "Nothing", LateAnswer::Take, [](Asker& a) { a.Object().SetActive(false); }, 0,
         true},
    };
    SignedInGame game;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Asker& asker = game.Add("- {name: Asker}").AddComponent<Asker>();
        asker.Ask(c.key, c.late);
        // Runs before another frame is played, while the request is still open.
        c.meanwhile(asker);
        game.Play(0.5f);
        EXPECT_EQ(asker.answers, c.answers);
        EXPECT_EQ(game.Sees("Error"), c.popup);
        // A popup left open would be seen by the next row as its own.
        if (game.Sees("Error")) game.Click("OK");
        Destroy(&asker.Object());
    }
}

TEST(WindowRequest, AnswersToAnEarlierLoginOfTheSamePlayerAreDropped) {
    SignedInGame game;
    int answers = 0;
    // Outlives both requests, so a dropped answer cannot be put down to a listener that is gone.
    const Tracked window;
    QuobModule::Get<ITitleModule>().GetAllTitleData({&window, [&](const QuobGetAllTitleDataResult&) { ++answers; }});
    QuobModule::Get<IAuth>().Logout();
    game.SignIn();
    game.Play(0.5f);
    EXPECT_EQ(answers, 0) << "the answer was for the login before";

    // The same request under the new login is answered, so only the earlier one was dropped.
    QuobModule::Get<ITitleModule>().GetAllTitleData({&window, [&](const QuobGetAllTitleDataResult&) { ++answers; }});
    game.Play(0.5f);
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace vq
