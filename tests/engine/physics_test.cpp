/*
 * Exercises the physics through small scenes whose outcome follows from simple mechanics or
 * geometry. Queries such as casts and overlaps are answered straight after a scene is built,
 * without a step, while bodies, joints, wheels and cloth need the game to advance before their
 * state is read. A witness component records trigger and collision callbacks as text, so that
 * their order can be compared in one go.
 */
#include "engine/physics/physics.h"

#include "engine/math/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/wheel.h"
#include "engine/render/mesh_renderer.h"
#include "support/game.h"
#include "support/near.h"
#include "support/test_land.h"

namespace vq {
namespace {

// Two thick and centred at -1, so its top is at height 0.
constexpr const char* kFloor = "[{name: Floor, position: [0, -1, 0], BoxCollider: {size: [400, 2, 400]}}]";

std::string NameOf(const std::optional<RayHit>& hit) {
    return hit ? hit->collider->Object().name : "nothing";
}

/// Notes its callbacks, with a run of stays as one.
class Witness : public Component {
public:
    std::string story;
    Vec3 firstNormal{};
    float firstSpeed = 0;
    COMPONENT(Witness);

    void OnTriggerEnter(Collider& other) override { Note("in", other); }
    void OnTriggerStay(Collider& other) override { Note("within", other); }
    void OnTriggerExit(Collider& other) override { Note("out", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("hit", collision.other);
        // Each new contact overwrites both values, so they are read while there has been only one
        // landing.
        firstNormal = collision.normal;
        firstSpeed = Length(collision.relativeVelocity);
    }
    void OnCollisionStay(const Collision& collision) override { Note("on", collision.other); }
    void OnCollisionExit(const Collision& collision) override { Note("off", collision.other); }

private:
    void Note(std::string_view what, const Collider& other) {
        const std::string line = fmt::format("{} {};", what, other.Object().name);
        // How many stays arrive depends on the number of steps, so a repeat of the latest line is
        // dropped to keep the story independent of it.
        if (!story.ends_with(line)) story += line;
    }
};

TEST(Physics, CastsHitTheNearestColliderThatTheyMay) {
    Game game;
    game.Add(R"(
- {name: Zone, position: [0, 0, 2], BoxCollider: {isTrigger: true}}
- {name: Ball, position: [0, 0, 5], scale: 2, layer: Enemy, SphereCollider: {}}
- {name: Post, position: [0, 0, 8], layer: Mate, CapsuleCollider: {}}
- {name: Wall, position: [0, 0, 12], rotation: [0, 90, 0], BoxCollider: {size: [2, 9, 9]}})");
    // Each case gives the start on the z axis, the filter, the collider expected and the z of its
    // near face. Starting at 2 or 5.5 lies inside Zone or Ball, which is then passed over. Wall is
    // turned, so its thickness of 2 lies along z and its face is at 12 - 1 = 11.
    const struct {
        float from;
        CastFilter filter;
        const char* name;
        float z;
    } cases[] = {
        {0, {}, "Ball", 4},     {0, {.triggers = true}, "Zone", 1.5},        {2, {.triggers = true}, "Ball", 4},
        {5.5, {}, "Post", 7.5}, {0, {LayerMask::Of("Default")}, "Wall", 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The direction has length 3 on purpose: distances must still come out in world units.
        const Ray ray{{0, 0, c.from}, {0, 0, 3}};
        const auto hit = Physics::Raycast(ray, kInfinity, c.filter);
        ASSERT_EQ(NameOf(hit), c.name);
        EXPECT_TRUE(Near(hit->point, {0, 0, c.z}, 0.01f));
        EXPECT_TRUE(Near(hit->normal, -kForward, 0.01f));
        EXPECT_NEAR(hit->distance, c.z - c.from, 0.01f);

        const auto swept = Physics::SphereCast(ray, 0.25f, 50, c.filter);
        ASSERT_EQ(NameOf(swept), c.name);
        // The sphere's centre stops one radius short of the face.
        EXPECT_NEAR(swept->distance, c.z - c.from - 0.25f, 0.01f);
    }
    // The line ends just short of Ball at 4, and Zone on the way is a trigger, which is skipped
    // unless asked for.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 3.9}));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, Vec3(0)}));
    // Asks this collider alone, so whatever stands before it does not matter.
    EXPECT_TRUE(Near(FindObject("Wall")->Require<Collider>().Raycast({{0, 0, -990}, kForward})->point, {0, 0, 11}));
}

TEST(Physics, CollidersFollowTheirObjectsAtOnce) {
    Game game;
    SceneObject& parent = game.Add("[{name: Parent, children: [{name: Box, position: [0, 0, 4], BoxCollider: {}}]}]");
    // Gives the height of whatever lies below a spot, or -1 for a miss, which is lower than the
    // tops measured here.
    const auto topAt = [](float x, float z) {
        const auto hit = Physics::Raycast({{x, 10, z}, kDown});
        return hit ? hit->point.y : -1;
    };
    EXPECT_EQ(topAt(0, 4), 0.5f);
    // No step follows the changes below, so queries have to see moved parents by themselves. The
    // turn takes the box from (0, 0, 4) to (4, 0, 0), and the scale then puts it at 12 with its
    // top at 1.5.
    parent.SetRotation(Euler(0, 90, 0));
    EXPECT_EQ(topAt(0, 4), -1);
    EXPECT_NEAR(topAt(4, 0), 0.5f, 1e-4f);
    parent.SetLocalScale(Vec3(3));
    EXPECT_NEAR(topAt(12, 0), 1.5f, 1e-4f);
    parent.SetActive(false);
    EXPECT_EQ(topAt(12, 0), -1);
}

TEST(Physics, RaysMeetLandWhereItsHeightsSay) {
    Game game;
    AddLand(200, [](float x, float z) { return 5 + 0.3f * x - 0.1f * z; });
    Random random(1);
    for (int i = 0; i < 400; ++i) {
        // Every other one is on the grid's lines, where a ray could slip between two triangles.
        Vec3 point(random.Range(-80.0f, 80.0f), 0, random.Range(-80.0f, 80.0f));
        if (i % 2) point = glm::round(point);
        point.y = 5 + 0.3f * point.x - 0.1f * point.z;
        // The period of 4 against that of 2 above pairs straight and slanted rays with both kinds
        // of point. Starting ten lengths back makes the ray pass through the point itself.
        const Vec3 way = i % 4 < 2 ? kDown : kDown + Flat(random.InUnitSphere());
        const auto hit = Physics::Raycast({point - way * 10.0f, way});
        ASSERT_TRUE(hit) << i;
        ASSERT_TRUE(Near(hit->point, point, 0.01f));
        ASSERT_TRUE(Near(hit->normal, Normalize(Vec3(-0.3f, 1, 0.1f))));
        // From one unit beneath the surface a ray upwards meets nothing, yet LandAt still finds
        // the land above that spot.
        ASSERT_FALSE(Physics::Raycast({point + kDown, kUp}));
        ASSERT_TRUE(Near(Physics::LandAt(point + kDown).value().point, point, 0.01f));
    }
    EXPECT_FALSE(Physics::LandAt({150, 0, 0}));
}

TEST(Physics, AMeshIsHitFromItsFrontAndAsAHullWhenConvex) {
    Game game;
    // A trough along z whose two slopes rise from height 0 in the middle to 2 at x = -2 and x = 2.
    MeshData gully{.positions = {{-2, 2, -2}, {-2, 2, 2}, {0, 0, 2}, {0, 0, -2}, {2, 2, 2}, {2, 2, -2}}};
    gully.AddQuad(0, 1, 2, 3);
    gully.AddQuad(3, 2, 4, 5);
    SceneObject& object = SceneObject::Create("Gully");
    object.AddComponent<MeshRenderer>().mesh = std::make_shared<Mesh>(gully);
    auto& collider = object.AddComponent<MeshCollider>();
    EXPECT_TRUE(Near(Physics::Raycast({{1, 9, 0}, kDown}).value().point, {1, 1, 0}));
    // From below, the ray meets the backs of the triangles.
    EXPECT_FALSE(Physics::Raycast({{1, -9, 0}, kUp}));
    collider.convex = true;
    // The flag needs a rebuild to take effect here. The hull then closes the trough, so the hit
    // rises from the slope at 1 to the rim at 2.
    collider.Rebuild();
    EXPECT_TRUE(Near(Physics::Raycast({{1, 9, 0}, kDown}).value().point, {1, 2, 0}, 0.03f));

    collider.convex = false;
    object.AddComponent<RigidBody>();
    game.Add("[{name: Floor, position: [0, -1, 0], BoxCollider: {size: [20, 1, 20]}}]");
    game.Play(1);
    // The floor's top is at -1 + 0.5 = -0.5, so the trough drops half a unit and comes to rest on
    // its keel.
    EXPECT_NEAR(collider.WorldBounds().min.y, -0.5f, 0.05f);
}

TEST(Physics, OverlapsGiveEachColliderOnce) {
    Game game;
    game.Add(R"(
- {name: Twin, layer: Enemy, SphereCollider: {}, BoxCollider: {center: [1, 0, 0]}}
- {name: Marker, position: [3, 0, 3], layer: Minimap, SphereCollider: {isTrigger: true}})");
    SceneObject::Create("Wood").AddComponent<ObstacleCollider>().SetObstacles({{{9, 0, 0}}, {{11, 0, 0}}});

    // Twin counts twice, once for each of its colliders, and Marker counts though it is a trigger.
    // Wood counts once although it holds two obstacles.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 300).size(), 4u);
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, Vec3(300), kIdentity, LayerMask::Of("Enemy")).size(), 2u);
    // The spot is midway between the obstacles, 1 from the middle of each. Radius 0.4 falls short
    // of both; 0.6 reaches both and still gives one collider.
    EXPECT_EQ(Physics::OverlapSphere({10, 1, 0}, 0.4f).size(), 0u);
    EXPECT_EQ(Physics::OverlapSphere({10, 1, 0}, 0.6f).size(), 1u);
    // A narrow beam along z, turned by the yaw. Marker at (3, 0, 3) lies in the 45-degree
    // direction.
    const auto markersInBeam = [](float yaw) {
        return Physics::OverlapBox({0, 0, 0}, {0.2f, 1, 9}, Euler(0, yaw, 0), LayerMask::Of("Minimap")).size();
    };
    EXPECT_EQ(markersInBeam(45), 1u);
    EXPECT_EQ(markersInBeam(-45), 0u);
}

TEST(Physics, AFallingBodyReportsTriggersAndCollisionsInOrder) {
    Game game;
    game.Add(kFloor);
    SceneObject& zone = game.Add("[{name: Zone, position: [0, 3, 0], BoxCollider: {isTrigger: true}}]");
    // The body is on the parent and the collider on its child: callbacks reach the body's object,
    // while the other side is told of the collider's own object, Skin.
    SceneObject& ball =
        game.Add("[{name: Ball, position: [0, 5.5, 0], RigidBody: {}, children: [{name: Skin, SphereCollider: {}}]}]");
    const Witness& ofZone = zone.AddComponent<Witness>();
    const Witness& ofBall = ball.AddComponent<Witness>();
    game.Play(2);
    EXPECT_TRUE(Near(ball.Position(), {0, 0.5f, 0}, 0.05f));
    EXPECT_TRUE(Near(ofBall.firstNormal, kUp, 0.01f));
    // Falling from 5.5 to 0.5 gives sqrt(2 * 9.81 * 5), about 9.9.
    EXPECT_NEAR(ofBall.firstSpeed, 9.9f, 0.4f);

    // Lifts the ball off the floor without a bounce; the contact's end is reported by the steps
    // that follow.
    ball.SetPosition({9, 50, 0});
    game.Step(3);
    EXPECT_EQ(ofZone.story, "in Skin;within Skin;out Skin;");
    EXPECT_EQ(ofBall.story, "in Zone;within Zone;out Zone;hit Floor;on Floor;off Floor;");
}

TEST(Physics, BodiesObeyForcesConstraintsAndTheKinematicSwitch) {
    Game game;
    auto& body = game.Add("[{name: Box, RigidBody: {mass: 2, useGravity: false, angularDrag: 0}, BoxCollider: {}}]")
                     .Require<RigidBody>();
    // The force acts for a single physics step of 0.02 s: 100 / 2 * 0.02 gives a speed of 1. Off
    // centre by 0.5 it has a torque of 50, and 50 / (1/3) * 0.02 gives a spin of 3.
    body.AddForceAtPosition({0, 0, 100}, {-0.5f, 0, 0});
    game.Step(3);
    // A unit cube of 2 kg has an inertia of 1/3.
    EXPECT_TRUE(Near(body.velocity, {0, 0, 1}));
    EXPECT_TRUE(Near(body.angularVelocity, {0, 3, 0}));
    // One unit to the right, the spin adds -3 along z to the body's own 1.
    EXPECT_TRUE(Near(body.PointVelocity(body.Object().Position() + kRight), {0, 0, -2}));

    body.useGravity = true;
    // Ten frames of free fall cover over 0.1 units, well above the bound. The settings stay in
    // place between calls, so the last case shows that a body falls again after being kinematic.
    const auto fallsWhen = [&](BodyConstraints constraints, bool kinematic) {
        body.constraints = constraints;
        body.isKinematic = kinematic;
        const Vec3 before = body.Object().Position();
        game.Step(10);
        return Distance(body.Object().Position(), before) > 0.01f;
    };
    EXPECT_FALSE(fallsWhen(BodyConstraints::All(), false));
    EXPECT_TRUE(fallsWhen({}, false));
    EXPECT_FALSE(fallsWhen({}, true));
    EXPECT_TRUE(fallsWhen({}, false));
}

TEST(Physics, OnlyIceLetsABoxSlideOn) {
    Game game;
    game.Add(kFloor);
    game.Add(R"(
- {name: Wood, position: [0, 0.5, 0], RigidBody: {velocity: [0, 0, 4]}, BoxCollider: {}}
- {name: Ice, position: [5, 0.5, 0], RigidBody: {velocity: [0, 0, 4]}, BoxCollider: {material: {staticFriction: 0}}})");
    game.Play(2);
    EXPECT_LT(FindObject("Wood")->Position().z, 2);
    // Nothing slows the ice, so 4 units a second for 2 s makes 8.
    EXPECT_NEAR(FindObject("Ice")->Position().z, 8, 0.2f);
}

TEST(Physics, AnInterpolatedBodyMovesEvenlyInEveryFrame) {
    Game game;
    SceneObject& ball =
        game.Add("[{name: Ball, RigidBody: {useGravity: false, velocity: [6, 0, 0]}, InterpolatedPose: {}}]");
    game.Step(3);
    for (int frame = 0; frame < 20; ++frame) {
        // At 6 units a second a frame of 1/60 s has to cover 0.1, although physics steps of 0.02 s
        // do not line up with frames.
        const float before = ball.Position().x;
        // A turn made by hand between frames must not disturb the interpolated position.
        ball.Rotate(Euler(0, 1, 0));
        game.Step();
        ASSERT_NEAR(ball.Position().x - before, 0.1f, 1e-3f);
    }
}

TEST(Physics, AHitchedCartRollsBehindUntilItIsUnhitchedAndBraked) {
    Game game;
    game.Add(kFloor);
    game.Add(R"(
- {name: Tractor, position: [0, 0.8, 3], RigidBody: {mass: 1000, constraints: {position: [0, 1, 0], rotation: 1}}}
- name: Cart
  position: [0, 0.8, 0]
  RigidBody: {mass: 50}
  BoxCollider: {size: [1.4, 0.4, 2]}
  Joint: {connectedBody: Tractor, anchor: [0, 0, 3]}
  children:
    - {name: A, position: [-0.8, -0.3, 0.8], Wheel: {}}
    - {name: B, position: [0.8, -0.3, 0.8], Wheel: {}}
    - {name: C, position: [-0.8, -0.3, -0.8], Wheel: {}}
    - {name: D, position: [0.8, -0.3, -0.8], Wheel: {}})");
    SceneObject& cart = *FindObject("Cart");
    auto& tractor = FindObject("Tractor")->Require<RigidBody>();
    // The velocity is set anew before each step, so the cart's pull cannot slow the tractor for
    // long. It leaves sideways, and within 5 s the cart swings round until it trails 3 units
    // behind, the length of its anchor.
    for (int frame = 0; frame < 300; ++frame, game.Step()) tractor.velocity = {4, 0, 0};
    EXPECT_TRUE(Near(cart.Position(), tractor.Object().Position() - 3.0f * kRight, 0.15f));
    EXPECT_TRUE(Near(cart.Forward(), kRight, 0.05f));

    cart.Require<Joint>().connectedBody = nullptr;
    game.Play(1);
    // Free wheels cost the cart only a little of its 4 units a second.
    EXPECT_NEAR(cart.Require<RigidBody>().velocity.x, 3.5f, 0.2f);
    for (Wheel* wheel : cart.GetAllInChildren<Wheel>()) wheel->brakeTorque = 40;
    game.Play(1);
    EXPECT_LT(Length(cart.Require<RigidBody>().velocity), 0.2f);

    cart.Require<Joint>().connectedBody = &tractor;
    game.Step(2);
    // Removes the body while the joint still refers to it. Nothing is compared afterwards; the
    // steps just have to run through.
    Destroy(&tractor.Object());
    game.Step(3);
}

TEST(Physics, ClothHangsAtRestAndStreamsBehindAtSpeed) {
    Game game;
    SceneObject& cape =
        game.Add("[{name: Cape, MeshRenderer: {}, Cloth: {size: [1, 2], randomAcceleration: [0, 5, 0]}}]");
    // The last vertex is the lower corner at the right, in the object's own space. The mesh is
    // fetched anew at each call.
    const auto corner = [&] { return cape.Require<MeshRenderer>().mesh->Data().positions.back(); };
    game.Play(0.4f);
    EXPECT_TRUE(Near(corner(), {0.5f, -2, 0}, 0.1f));
    // The callback sets the body up as it is added. Without gravity it carries the cape level at a
    // steady speed along +z.
    cape.AddComponent<RigidBody>([](RigidBody& body) {
        body.useGravity = false;
        body.velocity = {0, 0, 15};
    });
    game.Play(1.5f);
    EXPECT_LT(corner().z, -1.6f);
    // At rest the corner is about 2.06 from the origin, so this bounds how far the cloth may
    // stretch.
    EXPECT_LT(Length(corner()), 2.4f);
}

}  // namespace
}  // namespace vq
