/*
 * Tests the generated creatures as shapes, as moving animals and as sets of variants. The shape
 * tests examine surfaces at every detail level without drawing them. The motion tests step a real
 * game and watch hooves, animator states and sounds. The variant tests go through the mesh and
 * material switchers and compare renderers or captured pictures.
 */
#include <set>

#include "art/creature/creature_renderer.h"
#include "engine/animation/animator.h"
#include "kits/animal/material_switcher.h"
#include "kits/animal/mesh_switcher.h"
#include "support/game.h"

namespace vq::art {
namespace {

SceneObject& AddHorse(Game& game) {
    return game.Add("- {name: Horse, from: animals/horse_model}");
}

/// One of the horse's hooves, followed by the tip that it rolls over.
struct Toe {
    SceneObject* bone;
    // Measured from the bone's rest position, so `PointToWorld` carries the tip along as the bone
    // moves and turns.
    Vec3 offset;

    Vec3 Position() const { return bone->PointToWorld(offset); }
};

/// Right fore, left fore, right hind, left hind.
std::vector<Toe> ToesOf(SceneObject& horse) {
    const auto creature = LoadAsset<Creature>("horse/anatomy/creature");
    std::vector<Toe> toes;
    for (const LegPair& leg : creature->legs) {
        for (const Side side : kSides) {
            // The last bone of the leg's chain is the one that carries the hoof.
            const int bone = creature->Bone(leg.bones.back(), side);
            toes.push_back(
                {horse.Require<Armature>().Bones()[bone].Get(), OnSide(leg.toe, side) - creature->RestPosition(bone)});
        }
    }
    return toes;
}

TEST(Creature, SkinIsClosedAndFacesOutwardAtEveryLevel) {
    Game game;
    for (const char* path : {"horse/anatomy/creature", "pets/dragon/creature"}) {
        const auto creature = LoadAsset<Creature>(path);
        for (int level = 0; level < kDetailLevels; ++level) {
            SCOPED_TRACE(fmt::format("{} level {}", path, level));
            const Surface& body = creature->Body(level);
            // The halves have their own points along the seam, so edges are told apart by position.
            std::multiset<std::array<float, 6>> edges, reversed;
            // Sum of signed tetrahedra between the origin and each triangle. For a closed skin it
            // is positive when the triangles wind outward, wherever the origin lies.
            float volume = 0;
            for (const Surface::Triangle& t : body.triangles) {
                // The remainder makes corner 3 wrap to corner 0, which closes the triangle's last
                // edge.
                const auto at = [&](int corner) { return body.points[t[corner % 3]].position; };
                volume += Dot(at(0), Cross(at(1), at(2))) / 6;
                for (int corner = 0; corner < 3; ++corner) {
                    const Vec3 a = at(corner), b = at(corner + 1);
                    edges.insert({a.x, a.y, a.z, b.x, b.y, b.z});
                    reversed.insert({b.x, b.y, b.z, a.x, a.y, a.z});
                }
            }
            // In a closed skin, each edge from a to b is met by a neighbour's edge from b to a.
            // The border of a hole has no such partner. Positions are compared exactly, so points
            // on the seam must coincide to the last digit.
            EXPECT_TRUE(edges == reversed);
            EXPECT_GT(volume, 0);
            EXPECT_NEAR(body.triangles.size(), creature->triangles[level], 4);
        }
    }
}

TEST(Creature, EveryPartIsSoundAtEveryLevel) {
    Game game;
    // Variants that are switched off are included, since a switcher may show them later.
    for (const CreatureRenderer* renderer : AddHorse(game).GetAllInChildren<CreatureRenderer>(Inactive::Include)) {
        for (int level = 0; level < kDetailLevels; ++level) {
            SCOPED_TRACE(fmt::format("{} level {}", renderer->Object().FullName(), level));
            const Surface surface = renderer->part->BuildSurface(level);
            EXPECT_FALSE(surface.triangles.empty());
            for (const SurfacePoint& point : surface.points) {
                const auto& weights = point.skin.weights;
                ASSERT_TRUE(IsFinite(point.position) && IsFinite(point.normal));
                // With another sum, skinning would scale the point as well as move it.
                ASSERT_NEAR(weights[0] + weights[1] + weights[2] + weights[3], 1, 1e-4f);
            }
        }
    }
}

TEST(Creature, AJointThatIsNotThereIsNamed) {
    Creature creature;
    creature.joints = {{"Trunk", "", kUp}};
    creature.flesh = {{.bone = "Trunc"}};
    try {
        // Bone names are looked up here, so the misspelt one must be reported by this call.
        creature.Field();
        FAIL();
    } catch (const InputError& error) {
        EXPECT_STREQ(error.what(), "the creature has no joint 'Trunc'");
    }
}

// Moves the horse at the speed its animator is told, so a planted hoof should stay where it landed
// in the world. Each gait is checked for hooves that sink, hooves that slide, and the order of
// landing.
TEST(Horse, HoovesHoldTheGroundAndFallInOrder) {
    // The feet are numbered as `ToesOf` lists them. Where two land together, only one is given.
    const struct {
        float speed;
        // "3120" reads left hind, left fore, right hind, right fore.
        std::string footfalls;
    } gaits[] = {{1.6f, "3120"}, {4, "32"},    {5, "32"},    {6.5f, "231"}, {7.5f, "231"},
                 {12, "2301"},   {17, "2301"}, {21, "2301"}, {-1.2f, "32"}};
    Game game;
    SceneObject& horse = AddHorse(game);
    Animator& animator = horse.Require<Animator>();
    const std::vector<Toe> toes = ToesOf(horse);
    // The animation runs at a quarter of its speed, and `kStep` is the animation time that one
    // frame then covers. Landings are so sampled four times as finely, and the horse's position
    // must advance by `kStep` too, or every hoof would seem to slide.
    constexpr float kSlowMotion = 0.25f, kStep = App::kFixedFrame * kSlowMotion, kTouching = 0.004f;
    animator.speed = kSlowMotion;

    for (const auto& gait : gaits) {
        SCOPED_TRACE(gait.speed);
        animator.SetFloat("Speed", gait.speed);
        game.Step();
        // Where each foot came down, or empty while it is in the air.
        std::array<std::optional<Vec3>, 4> planted;
        std::string order;
        float worstSlide = 0;
        for (float time = 0; time < 3; time += kStep) {
            horse.SetPosition(kForward * gait.speed * time);
            game.Step();
            for (size_t foot = 0; foot < toes.size(); ++foot) {
                const Vec3 toe = toes[foot].Position();
                ASSERT_GT(toe.y, -0.01f);
                if (toe.y > kTouching) {
                    planted[foot].reset();
                } else if (planted[foot]) {
                    // Measured from the point of landing, not from the last frame, so a slow creep
                    // adds up.
                    worstSlide = std::max(worstSlide, Distance(toe, *planted[foot]));
                } else {
                    planted[foot] = toe;
                    // Feet missing from the gait's list are left out. At speed 4 only 3 and 2 are
                    // recorded, because a fore foot landing in the same moment could come before
                    // or after its partner.
                    if (gait.footfalls.find('0' + foot) != std::string::npos) order += '0' + foot;
                }
            }
        }
        EXPECT_LT(worstSlide, 0.03f);
        // The pattern must occur twice running, such as "231231". It may begin anywhere, since the
        // recording can start in the middle of a stride.
        EXPECT_NE(order.find(gait.footfalls + gait.footfalls), std::string::npos) << order;
    }
}

// The rows are one continuous ride: a parameter keeps its value until a later row changes it. That
// is why `State` 3 first gives "Fly" but later "Glide": `Gliding` has been 1 since the third row.
TEST(Horse, AnimatorFollowsARide) {
    const struct {
        const char* parameter;
        float value;
        const char* state;
    } ride[] = {{"Speed", 12, "Locomotion"}, {"State", 3, "Fly"},           {"Gliding", 1, "Glide"},
                {"State", 2, "Fall"},        {"State", 4, "Swim"},          {"State", 1, "Locomotion"},
                {"Stance", 25, "Coast"},     {"BackSlide", 1, "BackSlide"}, {"Stance", 0, "Locomotion"},
                {"Speed", 0, "Locomotion"},  {"State", 3, "Glide"},         {"State", 0, "Locomotion"},
                {"Action", 402, "Graze"},    {"Action", 302, "Die"},        {"Action", 0, "Locomotion"}};
    Game game;
    Animator& animator = AddHorse(game).Require<Animator>();
    std::set<std::string> sounds;
    animator.clipEvent.Add(&animator, [&](const ClipEvent& event) {
        if (!event.text.empty()) sounds.insert(event.text);
    });
    for (const auto& step : ride) {
        animator.SetFloat(step.parameter, step.value);
        // Each state has to be reached within this time, transition included.
        game.Play(1.2f);
        EXPECT_TRUE(animator.CurrentState().name == step.state) << step.parameter << " " << step.value;
    }
    // Compared as a whole set, so an unexpected sound fails as surely as a missing one.
    EXPECT_EQ(sounds, (std::set<std::string>{"flap", "hoof", "land", "swim"}));
}

TEST(Horse, SwitchersShowOneVariantAndIgnoreThoseThatDoNotExist) {
    Game game;
    SceneObject& horse = AddHorse(game);
    auto& meshes = horse.Require<MeshSwitcher>();
    auto& materials = horse.Require<MaterialSwitcher>();
    const auto shownManes = [&] { return horse.FindChild("Mane")->GetAllInChildren<Renderer>(); };

    meshes.Set("Mane", 2);
    materials.Set("Mane", 4);
    // Bad variants of a real slot, then slots that do not exist. The materials get twice the
    // number, so 12, -2 and 198 for slot 1. None of it may disturb the two choices made above.
    for (const auto& [slot, variant] : {std::pair{1, 6}, {1, -1}, {1, 99}, {40, 0}, {-1, 0}}) {
        meshes.Set(slot, variant);
        materials.Set(slot, variant * 2);
    }
    ASSERT_EQ(shownManes().size(), 1u);
    EXPECT_EQ(shownManes()[0]->Object().name, "Curly");
    const auto rainbow = LoadAsset<Material>("horse/colors/hair/rainbow");
    EXPECT_EQ(shownManes()[0]->materials.at(0), rainbow);
    // The mane's material slot colours the tail as well.
    EXPECT_EQ(horse.FindChild("Tail")->GetInChildren<Renderer>()->materials.at(0), rainbow);

    // A copy must keep the chosen variant, not fall back to the default.
    EXPECT_EQ(Instantiate(horse).Require<MeshSwitcher>().Find("Mane")->current, 2);
    // A valid variant that has nothing to show, unlike the ignored ones above.
    meshes.Set("Mane", 1);
    EXPECT_TRUE(shownManes().empty());
}

TEST(Horse, EveryVariantLooksDifferent) {
    Game game({.size = {240, 180}});
    game.Add(R"(
- {name: Camera, position: [4.4, 2.4, 3], rotation: [10, 236, 0], Camera: {fieldOfView: 40}}
- {name: Sun, rotation: [45, 220, 0], Light: {}, Atmosphere: {}}
)");
    // The animator stands still, so that pictures can differ only through the variant.
    SceneObject& horse = game.Add("- {from: animals/horse_model, horn: 0, armor: 1, Animator: {speed: 0}}");
    const auto expectAllDiffer = [&](auto& switcher) {
        for (auto& slot : switcher.slots) {
            // Equal pictures fall together in the set, so two variants that look alike leave it
            // smaller than the slot's count.
            std::set<std::vector<uint32_t>> pictures;
            for (int variant = 0; variant < std::ssize(slot.variants); ++variant) {
                switcher.Set(slot.name, variant);
                pictures.insert(game.Capture().pixels);
            }
            // Back to the default, so that the next slot is judged on the same horse.
            switcher.Set(slot.name, slot.defaultIndex);
            EXPECT_EQ(pictures.size(), slot.variants.size()) << slot.name;
        }
    };
    expectAllDiffer(horse.Require<MaterialSwitcher>());
    expectAllDiffer(horse.Require<MeshSwitcher>());
}

}  // namespace
}  // namespace vq::art
