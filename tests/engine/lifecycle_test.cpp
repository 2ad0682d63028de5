/*
 * Pins down the order in which objects and components live and die. Probes append each step they
 * go through to one shared list, and tests take the list, act on the scene, and compare what was
 * added since. The same list records how far routines get. Creation runs as soon as content is
 * added to an active place, while destruction and scene changes wait for a game step, so many
 * checks come in pairs around one.
 */
#include <gmock/gmock.h>

#include "engine/content/registry.h"
#include "engine/content/scenes.h"
#include "engine/scene/guard.h"
#include "support/game.h"
#include "support/near.h"

namespace vq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> steps;

// Empties the list as it returns it, so the next check sees only newer steps.
std::vector<std::string> TakeSteps() {
    return std::exchange(steps, {});
}

/// Notes each of its steps, and can misbehave in one of them.
class Probe : public Component {
public:
    // What a probe does to itself on reaching the step named by `trickIn`. Disable affects the
    // component alone, SwitchOff its whole object.
    enum class Trick { None, Disable, Remove, SwitchOff, Throw };
    Trick trick = Trick::None;
    std::string trickIn;
    COMPONENT(Probe, trick, trickIn);

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnSceneStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // The step is written down before the trick is played, so it shows in the list even when the
    // trick throws or removes the probe.
    void Note(const std::string& step) {
        steps.push_back(Object().name + " " + step);
        if (step != trickIn) return;
        if (trick == Trick::Disable) SetEnabled(false);
        if (trick == Trick::Remove) Destroy(this);
        if (trick == Trick::SwitchOff) Object().SetActive(false);
        if (trick == Trick::Throw) throw std::runtime_error("tripped");
    }
};

// A lower order is created and enabled earlier, so this probe precedes a plain one even from a
// child object.
struct EarlyProbe : Probe {
    static constexpr int kCreationOrder = -1;
    COMPONENT(EarlyProbe);
};

struct PlatformProbe : Probe {
    static constexpr int kCreationOrder = kPlatformOrder;
    COMPONENT(PlatformProbe);
};

struct Lifecycles : testing::Test {
    Lifecycles() { RegisterTypes<Probe, EarlyProbe, PlatformProbe>(); }
    Game game;
};

TEST_F(Lifecycles, StepsComeInOrder) {
    game.Add(
        "[{name: a, Probe: , children: [{name: b, EarlyProbe: }, {name: off, active: false, Probe: }]},"
        " {name: p, PlatformProbe: }]");
    // The platform probe is both created and enabled before the others are created. Those are then
    // created together and enabled together. The inactive object adds no step.
    EXPECT_THAT(TakeSteps(), ElementsAre("p create", "p enable", "b create", "a create", "b enable", "a enable"));
    // Destroyed before its first frame, p gets neither start nor frame, only its end once the
    // others have finished theirs.
    Destroy(FindObject("p"));
    game.Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("b start", "a start", "b frame", "a frame", "b after", "a after", "p disable",
                                         "p destroy"));

    const Ref<SceneObject> a = FindObject("a");
    const Ref<Probe> b = FindComponent<EarlyProbe>();
    // Switching off goes from parent to child, while switching on follows the creation order, so b
    // comes first again.
    a->SetActive(false);
    a->SetActive(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("a disable", "b disable", "b enable", "a enable"));
    Destroy(a);
    // Until the frame ends, references still hold and a doomed parent marks its children too; both
    // probes get one more frame.
    EXPECT_TRUE(b && b->Object().IsDoomed());
    game.Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("b frame", "a frame", "b after", "a after", "a disable", "b disable",
                                         "a destroy", "b destroy"));
    EXPECT_FALSE(a || b);
}

TEST_F(Lifecycles, AComponentMayEndItselfInAnyStep) {
    // A probe that ends itself while being created is not enabled, and so not disabled either;
    // once enabled, it gets its disable. The survivors of earlier cases are disabled or switched
    // off, so they add nothing to later ones.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"trick: Disable, trickIn: create", {"x create"}},
        {"trick: SwitchOff, trickIn: create", {"x create"}},
        {"trick: Remove, trickIn: create", {"x create", "x destroy"}},
        {"trick: Remove, trickIn: enable", {"x create", "x enable", "x disable", "x destroy"}},
        {"trick: SwitchOff, trickIn: start", {"x create", "x enable", "x start", "x disable"}},
        {"trick: Disable, trickIn: frame", {"x create", "x enable", "x start", "x frame", "x disable"}},
    };
    for (const auto& [fields, expected] : cases) {
        // Doubled braces stand for single ones, giving "[{name: x, Probe: {...}}]".
        game.Add(fmt::format("[{{name: x, Probe: {{{}}}}}]", fields));
        game.Step(2);
        EXPECT_EQ(TakeSteps(), expected) << fields;
    }
}

TEST_F(Lifecycles, AnExceptionIsLoggedAndTheFrameGoesOn) {
    game.Add("[{name: bad, Probe: {trick: Throw, trickIn: frame}}, {name: good, Probe: }]");
    game.Step();
    // The failed probe is neither removed nor disabled: it still gets its later step of the same
    // frame.
    EXPECT_THAT(TakeSteps(), testing::IsSupersetOf({"good frame", "bad after"}));
    EXPECT_THAT(game.Logged(), testing::HasSubstr("Probe on 'bad' failed: tripped"));
    EXPECT_EQ(Guard::TakeFailures(), 1);
}

TEST_F(Lifecycles, ACopyUnderAnInactiveParentWaitsUntilItIsMovedOut) {
    SceneObject& holder = game.Add("[{name: holder, active: false, children: [{name: x, Probe: }]}]");
    // The copy lands beneath an inactive parent, so even its creation is put off until it has an
    // active place.
    SceneObject& copy = Instantiate(holder.Child(0), &holder);
    EXPECT_THAT(TakeSteps(), IsEmpty());
    copy.SetParent(nullptr);
    EXPECT_THAT(TakeSteps(), ElementsAre("x create", "x enable"));
}

TEST_F(Lifecycles, LoadingASceneSparesOnlyWhatIsKept) {
    game.Add("[{name: a, Probe: }, {name: b, Probe: }]");
    const Ref<SceneObject> kept = &game.Add("[{name: kept}]");
    kept->KeepAcrossScenes();
    Scenes::loaded.Add([] { steps.push_back("loaded"); });
    Scenes::Load("empty");
    // Load only asks for the change; the old scene stands until the next step.
    EXPECT_TRUE(FindObject("a"));
    game.Step();
    // Drops what came before the unloading began. Had "a disable" been absent, the whole list
    // would go and the check below would fail.
    steps.erase(steps.begin(), std::ranges::find(steps, "a disable"));
    EXPECT_THAT(steps, ElementsAre("a disable", "b disable", "a destroy", "b destroy", "loaded"));
    EXPECT_TRUE(kept);
}

TEST_F(Lifecycles, ListeningEndsWithTheNextDisable) {
    Probe& probe = game.Add("[{Probe: }]").Require<Probe>();
    Event<int> event;
    int heard = 0;
    // Disabling ends the subscription and enabling does not renew it, so the sum stays 1 and not
    // 11.
    probe.Listen(event, [&](int amount) { heard += amount; });
    event.Raise(1);
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    event.Raise(10);
    EXPECT_EQ(heard, 1);
}

TEST_F(Lifecycles, ANewParentKeepsTheWorldOrTheLocalPose) {
    SceneObject& parent = game.Add("[{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}]");
    SceneObject& child = game.Add("[{position: [0, 0, 3], children: [{name: tip, position: [0, 1, 0]}]}]");
    child.SetParent(&parent);
    // The child lies (-1, 0, 3) from the parent. Turned by 90 degrees, the parent has its right
    // along -z and its forward along +x, which gives (-3, 0, -1), and scale 2 halves that.
    EXPECT_TRUE(Near(child.LocalPosition(), {-1.5f, 0, -0.5f}));
    EXPECT_TRUE(Near(child.Child(0).Position(), {0, 1, 3}));
    EXPECT_TRUE(Near(child.Forward(), kForward));
    child.SetParent(nullptr, Keep::LocalPose);
    // The local pose now counts as the world pose. It includes the scale of 0.5 that made up for
    // the parent's 2, so the tip sits 0.5 above the child.
    EXPECT_TRUE(Near(child.Child(0).Position(), {-1.5f, 0.5f, -0.5f}));
}

// The name is taken by value because a coroutine keeps its own copy of it across the wait; a
// reference to the caller's temporary could dangle.
Routine Tick(std::string name) {
    steps.push_back(name + " began");
    co_await Seconds(1);
    steps.push_back(name + " ticked");
}

Routine Sequence(Component* owner) {
    co_await Tick("inner");
    co_await Until([] { return true; });
    // Switching off its own object does not cut the routine short on the spot: it runs on to its
    // next wait and is not resumed from there.
    owner->Object().SetActive(false);
    steps.push_back("finished its step");
    co_await NextFrame();
    steps.push_back("outlived its object");
}

struct Idle : Component {
    COMPONENT(Idle);
};

TEST_F(Lifecycles, ARoutineRunsAtOnceAndEndsForGoodWithItsObject) {
    Idle& owner = SceneObject::Create("owner").AddComponent<Idle>();
    const RoutineHandle handle = owner.StartRoutine(Sequence(&owner));
    EXPECT_THAT(TakeSteps(), ElementsAre("inner began"));
    // Disabling the component leaves its routine running; only the inactive object ends it. The
    // tick is due after 1 s, between the checks at 0.9 and 1.1.
    owner.SetEnabled(false);
    game.Play(0.9f);
    EXPECT_THAT(TakeSteps(), IsEmpty());
    game.Play(0.2f);
    EXPECT_THAT(TakeSteps(), ElementsAre("inner ticked", "finished its step"));
    EXPECT_FALSE(handle.IsRunning());

    // The object is inactive here, so this routine does not even begin, and switching the object
    // on revives neither it nor the earlier one.
    owner.StartRoutine(Tick("inactive"));
    owner.Object().SetActive(true);
    owner.StartRoutine(Tick("stopped")).Stop();
    game.Play(2);
    EXPECT_THAT(TakeSteps(), ElementsAre("stopped began"));
}

TEST_F(Lifecycles, StoppedTimeHoldsGameWaitsAndNotRealOnes) {
    Idle& owner = SceneObject::Create("owner").AddComponent<Idle>();
    int repeats = 0;
    // The interval is 0.25 and the first wait 0.1: calls at 0.1, 0.35, 0.6 and 0.85 make four
    // within a second.
    owner.Every(0.25f, 0.1f, [&] { ++repeats; });
    game.Play(1);
    EXPECT_EQ(repeats, 4);
    Time::scale = 0;
    // The lambda must capture nothing: its closure is a temporary, gone when the routine resumes,
    // and captures would go with it.
    const RoutineHandle real = owner.StartRoutine([]() -> Routine { co_await RealSeconds(0.5f); }());
    game.Play(1);
    EXPECT_EQ(repeats, 4);
    EXPECT_FALSE(real.IsRunning());
}

}  // namespace
}  // namespace vq
