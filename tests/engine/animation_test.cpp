/*
 * Drives an Animator through controllers written as YAML, with a four-bone skeleton and clips
 * simple enough to work out every pose by hand. TestClip turns its notes into events that call
 * Diary::Note on the animated object, so the diary records what was raised and in which order. A
 * test adds a beast with Add, sets parameters or cross-fades, plays the game for a while, and then
 * reads bone positions and notes.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "engine/animation/animator.h"
#include "engine/content/registry.h"
#include "support/game.h"
#include "support/near.h"

namespace vq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Body, with Leg and Wing below it, and Tip below Wing; each rests one metre above its parent.
struct TestSkeleton {
    RECORD(TestSkeleton);

    std::shared_ptr<Skeleton> Build() const {
        auto skeleton = std::make_shared<Skeleton>();
        // The number is the parent's index, -1 for the root. Tip hangs from Wing, bone 2, and so
        // rests at a height of 3.
        skeleton->bones = {{"Body", -1, {kUp}}, {"Leg", 0, {kUp}}, {"Wing", 0, {kUp}}, {"Tip", 2, {kUp}}};
        return skeleton;
    }
};

/// Takes every bone through the given values of x and yaw.
struct TestClip {
    std::vector<float> x{0};
    std::vector<float> yaw{0};
    float duration = 1;
    bool loop = true;
    float travel = 0;
    TextMap<float> notes;
    RECORD(TestClip, x, yaw, duration, loop, travel, notes);

    std::shared_ptr<AnimationClip> Build() const {
        auto clip = std::make_shared<AnimationClip>();
        clip->duration = duration;
        clip->loop = loop;
        clip->rootVelocity = kForward * travel;
        for (const auto& [text, time] : notes) clip->events.push_back({time, "Note", text});
        // The skeleton has no Horn, so every clip also carries a track without a bone.
        for (const char* bone : {"Body", "Leg", "Wing", "Tip", "Horn"}) {
            BoneTrack& track = clip->tracks.emplace_back(bone);
            // The height of 1 repeats the rest pose, so only x moves. Keys are spread evenly over
            // the duration.
            for (const float value : x) track.positions.emplace_back(value, 1, 0);
            for (const float degrees : yaw) track.rotations.push_back(Euler(0, degrees, 0));
        }
        return clip;
    }
};

struct Diary : Component {
    std::vector<std::string> notes;
    void Note(const std::string& text) { notes.push_back(text); }
    COMPONENT(Diary);
    OPERATIONS(Note);
};

// Writes to the same diary as the clip events, which shows how often a state was entered.
struct NoteEntry : StateBehaviour {
    RECORD(NoteEntry);
    void OnStateEnter(Animator& animator) override { animator.Require<Diary>().Note("entered"); }
};

class Animation : public testing::Test {
protected:
    // The names have to be registered before any content that uses them is read.
    Animation() { RegisterTypes<TestSkeleton, TestClip, Diary, NoteEntry>(); }

    Animator& Add(const std::string& controller) {
        // The beast already has a child named Tip that carries a Bell, which the armature must
        // take up as its bone. The controller's text begins on the second line, and the test of
        // mistakes relies on that.
        SceneObject& body = game.Add(
            "- {name: Beast, Diary: , children: [{name: Tip, children: [{name: Bell}]}],\n"
            "   Armature: {skeleton: {TestSkeleton: {}}}, Animator: {controller: {" +
            controller + "}}}");
        return *(animator = &body.Require<Animator>());
    }
    float X(const char* bone = "Body") { return animator->FindBone(bone)->LocalPosition().x; }
    std::vector<std::string>& Notes() { return animator->Require<Diary>().notes; }

    Game game;
    Animator* animator = nullptr;
};

TEST_F(Animation, BonesAreObjectsThatCarryThingsAndAreNotDoubledInACopy) {
    Add("layers: {states: {clip: {TestClip: {x: [0, 2, 0]}}}}");
    EXPECT_TRUE(Near(FindObject("Bell")->Position(), {0, 3, 0}));
    // Index 3 is Tip. Its bind pose leads from the body's space to the bone's, so Tip's resting
    // place lands on the origin.
    const Mat4 bindPose = animator->Require<Armature>().skeleton->BindPoses()[3];
    EXPECT_TRUE(Near(TransformPoint(bindPose, {0, 3, 0}), Vec3(0)));

    Animator& copy = Instantiate(*animator);
    game.Play(0.25f);
    // A quarter of the way through 0, 2, 0 each bone has x = 1, and Body, Wing and Tip add up to
    // 3.
    EXPECT_TRUE(Near(FindObject("Bell")->Position(), {3, 3, 0}));
    EXPECT_TRUE(Near(copy.Object().FindDescendant("Bell")->Position(), {3, 3, 0}));
    // A second child would mean that the copy had built its bones again beside the copied ones.
    EXPECT_EQ(copy.Object().ChildCount(), 1);
}

TEST_F(Animation, TransitionsFadeAndCanBeInterruptedWithoutAJump) {
    Add(R"(floats: {Height: 0}, bools: {Grounded: true}, ints: {Skill: 0}, triggers: Attack, layers: {
      anyState: {to: Roar, when: [Attack, Skill == 11], fade: 0.5},
      states: [
        {name: Stand, tag: ground, clip: {TestClip: {}}, transitions: {to: Fall, when: [not Grounded, Height > 2], fade: 0.5}},
        {name: Fall, tag: air, clip: {TestClip: {x: 10}}},
        {name: Roar, tag: skill, clip: {TestClip: {x: -10, loop: false}}, behaviours: {NoteEntry: {}},
         transitions: {to: Stand, exitTime: 1, fade: 0}}]})");
    // Neither transition may start yet: Fall also needs Height above 2, and Roar needs Skill 11.
    // The trigger stays set meanwhile.
    animator->SetBool("Grounded", false);
    animator->SetTrigger("Attack");
    // Setting a parameter the controller lacks must do no harm.
    animator->SetFloat("Unknown", 3);
    game.Step();
    EXPECT_FALSE(animator->InTransition());

    animator->SetFloat("Height", 3);
    game.Play(0.25f);
    EXPECT_EQ(animator->CurrentState().tag, "ground");
    EXPECT_EQ(animator->NextState().tag, "air");
    // Halfway through the fade of 0.5 seconds, between 0 and 10.
    EXPECT_NEAR(X(), 5, 0.01f);

    animator->SetBool("Grounded", true);
    // Completes the condition for Roar while the fade to Fall is still running.
    animator->SetInt("Skill", 11);
    for (int frame = 0; frame < 40; ++frame) {
        const float before = X();
        game.Step();
        // Dropping the half-finished fade would throw x from about 5 to -10 in one frame.
        EXPECT_NEAR(X(), before, 1.2f);
    }
    EXPECT_EQ(animator->CurrentState().name, "Roar");
    EXPECT_EQ(animator->NextState().tag, NameId());
    // Taking the transition uses up the trigger.
    EXPECT_FALSE(animator->GetBool("Attack"));
    // Roar does not loop; at its end, exitTime 1, it cuts to Stand without a fade.
    game.Play(0.4f);
    EXPECT_EQ(animator->CurrentState().name, "Stand");
    EXPECT_THAT(Notes(), ElementsAre("entered"));

    EXPECT_FALSE(animator->CrossFade("Nowhere", 0.1f));
    EXPECT_TRUE(animator->CrossFade("Fall", 0.1f));
    game.Play(0.15f);
    EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(Animation, BlendedGaitsStepOnceForEachStrideOfGround) {
    // The standing clip stays out of step with the others, so its 7 seconds do not lengthen the
    // stride.
    Add(R"(floats: {Speed: 0}, layers: {states: {blend: Speed, stretch: true, children: [
        {at: 0, sync: false, clip: {TestClip: {duration: 7}}},
        {at: 2, clip: {TestClip: {duration: 1, travel: 2, notes: {hoof: 0}}}},
        {at: 8, clip: {TestClip: {duration: 0.5, travel: 8, notes: {hoof: 0}}}}]}})");
    animator->applyRootMotion = true;
    // A stride is travel times duration: 2 for the slower gait and 8 * 0.5 = 4 for the faster.
    // Speed 5 lies halfway between, which gives 3. At 16 the faster clip plays at double speed and
    // its stride remains 4.
    const struct { float speed, stride; } cases[] = {{1.5f, 1.5f}, {2, 2}, {5, 3}, {8, 4}, {16, 4}};
    for (const auto& [speed, stride] : cases) {
        SCOPED_TRACE(speed);
        animator->SetFloat("Speed", speed);
        animator->Object().SetPosition({});
        Notes().clear();
        game.Play(20);
        EXPECT_NEAR(animator->Object().Position().z, speed * 20, 0.05f);
        // At speed 5 the beast covers 100 metres in strides of 3, so about 33 notes; one more or
        // less depends on where playing stops.
        EXPECT_NEAR(Notes().size(), speed * 20 / stride, 1);
    }
}

TEST_F(Animation, EventsComeInTheDirectionOfPlayAndOnceWithoutALoop) {
    const std::string clip = "clip: {TestClip: {x: [0, 4], loop: false, notes: {first: 0, middle: 0.5, last: 1}}}";
    Add("layers: {states: [{name: Open, " + clip + "}, {name: Shut, speed: -1, " + clip + "}]}");
    // Well past the clip's one second, so the last pose must hold and no event may come twice.
    game.Play(2.5f);
    EXPECT_FLOAT_EQ(X(), 4);
    animator->CrossFade("Shut", 0);
    game.Play(0.25f);
    // Played backwards from the end, a quarter of a second brings x from 4 down to 3.
    EXPECT_NEAR(X(), 3, 0.01f);
    EXPECT_LT(animator->CurrentState().speed, 0);
    game.Play(2);
    EXPECT_THAT(Notes(), ElementsAre("first", "middle", "last", "last", "middle", "first"));
}

TEST_F(Animation, LayersReplaceWithinTheirMaskOrAdd) {
    Add(R"(layers: [
        {states: {clip: {TestClip: {x: 1, yaw: 20}}}},
        {mask: Wing, states: [{name: Off}, {name: Flap, clip: {TestClip: {x: 5, yaw: 350}}}]},
        {mask: [Leg, Tip], additive: true, weight: 0.5, states: {clip: {TestClip: {x: 2, yaw: 60}}}}])");
    const auto yaw = [&](const char* bone) { return EulerAngles(animator->FindBone(bone)->LocalRotation()).y; };
    game.Step();
    // Off has no clip and leaves Wing at 1. Leg gets half of the additive 2 on top of 1.
    EXPECT_TRUE(Near({X("Body"), X("Wing"), X("Leg")}, {1, 1, 2}));
    // 20 plus half of 60.
    EXPECT_NEAR(yaw("Leg"), 50, 0.1f);

    animator->CrossFade("Flap", 1, 1);
    game.Play(0.5f);
    // Flap is half faded in, so Wing is midway between 1 and 5. Tip lies below Wing in the mask
    // and follows it to 3, then gains 1 from the additive layer.
    EXPECT_TRUE(Near({X("Body"), X("Wing"), X("Tip")}, {1, 3, 4}));
    // From 20 to 350 degrees the short way is 30 backwards, so halfway is 5 and not 185.
    EXPECT_NEAR(yaw("Wing"), 5, 0.1f);
}

TEST_F(Animation, AHandlerTakesOverRootMotionAndMayTakeTheControllerAway) {
    Add("layers: {states: {clip: {TestClip: {x: [0, 60], travel: 3, notes: {start: 0}}}}}");
    animator->applyRootMotion = true;
    animator->Object().SetRotation(Euler(0, 90, 0));
    const auto controller = animator->Controller();
    Vec3 velocity{};
    // With a handler present the animator leaves the moving to it, and this one moves nothing. It
    // also removes the controller while the animator is still busy with its update.
    animator->rootMotion.Add(animator, [&] {
        velocity = animator->Velocity();
        animator->SetController(nullptr);
    });
    game.Step(5);
    // Turned by 90 degrees, the forward travel of 3 points along x.
    EXPECT_TRUE(Near(velocity, {3, 0, 0}));
    EXPECT_TRUE(Near(animator->Object().Position(), Vec3(0)));
    // One sixtieth of the way to 60: the pose stays where it was when the controller went.
    EXPECT_NEAR(X(), 1, 0.01f);

    animator->SetController(controller);
    game.Step();
    // Putting the controller back starts its state afresh, so the event at time 0 is raised a
    // second time.
    EXPECT_THAT(Notes(), ElementsAre("start", "start"));
}

TEST_F(Animation, AMistakeInAControllerIsNamed) {
    // Equal positions count as not rising, and children without a blend parameter are refused as
    // well.
    const std::pair<const char*, const char*> cases[] = {
        {"{name: A, transitions: {to: B}}", "'B', which is no state"},
        {"{name: A, transitions: {to: A, when: Sped > 1}}", "'Sped' is not among"},
        {"{name: A, transitions: {to: A, when: Speed >= 1}}", "is no condition"},
        {"{name: A, transitions: {to: A, when: Speed > fast}}", "is no condition"},
        {"{blend: Speed, children: [{at: 1}, {at: 1}]}", "must rise"},
        {"{children: [{at: 1}]}", "go together"},
    };
    for (const auto& [state, message] : cases) {
        EXPECT_THAT([&] { Add(fmt::format("floats: {{Speed: 0}}, layers: {{states: {}}}", state)); },
                    testing::ThrowsMessage<InputError>(AllOf(HasSubstr("test.yaml:2"), HasSubstr(message))));
    }
}

}  // namespace
}  // namespace vq
