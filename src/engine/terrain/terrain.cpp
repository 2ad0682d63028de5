/*
 * Puts the land into the scene: creation adds its collider, its props and the balls that shade the
 * ground. From then on each collected camera view brings sunlight and mesh up to date before it
 * lists the ground's draw calls. Both are reused while sun and camera stay within small margins.
 * The light is baked on another thread, and a later collection uploads it unless the change is too
 * great to wait.
 */
#include "engine/terrain/terrain.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "base/error.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/physics/height_field_collider.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"

namespace vq {
namespace {

/// Metres that a camera may move, and degrees that it may turn, before the ground is meshed for it anew. The mesh is
/// made for a view that reaches that far around the camera's.
constexpr float kRemeshStep = 1, kRemeshTurn = 3;

/// Degrees that the sun may move before the ground is lit anew in the background, and before a frame waits for that.
constexpr float kSunStep = 0.6f, kSunLeap = 25;

/// No two props are quite the same colour.
Color Variation(Random& random) {
    const float warmth = random.Range(-0.06f, 0.06f);
    return Color{1 + warmth, 1, 1 - warmth} * random.Range(0.93f, 1.05f);
}

}  // namespace

void Terrain::OnCreate() {
    if (!land) throw InputError("{}: a Terrain needs its land", Object().FullName());
    const Grid& heights = land->heights;
    const Vec3 corner(heights.Corner().x, 0, heights.Corner().y);
    const auto [lowest, highest] = std::ranges::minmax(heights.Values());
    bounds_ = {corner + kUp * lowest, corner + Vec3(heights.Size(), highest, heights.Size())};
    castShadows = ShadowCasting::Off;
    Properties().Set("_Colors", land->colors);
    Properties().Set("_MapPatch", Vec3(heights.Corner(), 1 / heights.Size()));

    Object().SetPose(corner, kIdentity);
    // Set while configuring, so the heights are in place before the collider is created.
    Object().AddComponent<HeightFieldCollider>([&](HeightFieldCollider& collider) {
        collider.SetHeights(heights.Resolution(), heights.Resolution(), Vec2(heights.Spacing()), heights.Values());
    });
    PlantProps();
}

void Terrain::PlantProps() {
    std::vector<std::vector<Instance>> instances(land->kinds.size());
    std::vector<Obstacle> obstacles, screens;
    // The fixed seed gives the same props the same colours each time, as one variation is drawn
    // per prop in order.
    Random random(1);
    for (const PlacedProp& prop : land->props) {
        const TerrainProp& kind = *land->kinds[prop.kind];
        const Mat4 placement = Compose(prop.position, Euler(0, prop.yaw, 0), Vec3(prop.scale));
        instances[prop.kind].emplace_back(placement, Variation(random));
        shadeBalls_.push_back({TransformPoint(placement, kind.shade.center), kind.shade.radius * prop.scale});
        if (kind.solidRadius > 0)
            obstacles.push_back({prop.position, kind.solidRadius * prop.scale, kind.solidHeight * prop.scale});
        if (kind.screenRadius > 0)
            screens.push_back({prop.position, kind.screenRadius * prop.scale, kind.screenHeight * prop.scale});
    }

    props_ = &SceneObject::Create("Props", &Object());
    props_->layer = propLayer;
    // Prop positions are in world space, while the parent stands at the land's corner, so this
    // child goes back to the origin.
    props_->SetPosition(Vec3(0));
    props_->AddComponent<ObstacleCollider>([&](ObstacleCollider& collider) { collider.SetObstacles(obstacles); });
    if (!screens.empty()) {
        props_->AddComponent<ObstacleCollider>([&](ObstacleCollider& collider) {
            collider.isTrigger = true;
            collider.SetObstacles(screens);
        });
    }
    for (size_t kind = 0; kind < instances.size(); ++kind) {
        props_->AddComponent<InstancedRenderer>([&](InstancedRenderer& renderer) {
            renderer.SetMaterial(propMaterial);
            renderer.levels = land->kinds[kind]->levels;
            renderer.shadowLevel = 1;
            renderer.SetInstances(instances[kind]);
        });
    }
}

void Terrain::Collect(const View& view, const Bounds&, DrawList& list) {
    if (!view.camera || materials.empty()) return;
    FollowSun();

    // An orthographic view has no distance, so the whole land stands in for one.
    const float pixels =
        view.detail * float(view.camera->PixelSize().y) * (view.orthographic ? land->heights.Size() / 2 : 1);
    const float reach = closeDistance * Quality::Current().lodBias;
    Properties().Set("_GrainDistance", reach);
    Remesh(view, pixelError / pixels, reach);

    // Both go after the other opaques, which mostly stand in front of the ground.
    DrawCall call{.mesh = &mesh_, .material = materials.front().get(), .properties = &Properties()};
    for (; call.submesh < 2; ++call.submesh) {
        const bool close = call.submesh == 0;
        // Centres 1e4 and 2e4 below the eye put the close part ahead of the far one, yet boxes of
        // 5e4 still hold the eye.
        call.bounds = Bounds::Around(view.eye + kDown * (close ? 1e4f : 2e4f), Vec3(5e4f));
        call.receiveShadows = receiveShadows && close;
        if (mesh_.Data().SubmeshAt(call.submesh).indexCount > 0) list.Add(call);
    }
}

void Terrain::Remesh(const View& view, float tolerance, float reach) {
    const Camera& camera = *view.camera;
    const Meshed now{.camera = view.orthographic ? nullptr : &camera,
                     .eye = view.eye,
                     .rotation = camera.Object().Rotation(),
                     .lens = Vec4(camera.fieldOfView, camera.Aspect(), camera.nearPlane, camera.farPlane),
                     .tolerance = tolerance,
                     .reach = reach,
                     .above = view.eye.y > 0};
    // An orthographic view leaves the camera null and so fits no earlier mesh. Lens, tolerance and
    // reach must match exactly; only place and turn have a margin.
    const bool fits = now.camera && now.camera == meshed_.camera && now.lens == meshed_.lens &&
                      now.tolerance == meshed_.tolerance && now.reach == meshed_.reach && now.above == meshed_.above &&
                      Distance(now.eye, meshed_.eye) <= kRemeshStep &&
                      Angle(meshed_.rotation, now.rotation) <= kRemeshTurn;
    if (fits && !mesh_.Data().indices.empty()) return;
    meshed_ = now;

    Frustum frustum = view.frustum;
    if (now.camera) {
        // From twice the step behind, the wider view holds the camera's wherever within the step it goes.
        const float halfHeight = Radians(camera.fieldOfView) / 2, turn = Radians(kRemeshTurn);
        // The aspect ratio applies to tangents, not to angles: a half height of 45 degrees at an
        // aspect of 2 gives about 63.4, not 90.
        const float halfWidth = std::atan(std::tan(halfHeight) * camera.Aspect());
        // A field of view of 60 degrees opens from 30 to 33 on each side, measured at the near
        // plane, where glm::frustum takes its sides.
        const float high = std::tan(halfHeight + turn) * camera.nearPlane;
        const float wide = std::tan(halfWidth + turn) * camera.nearPlane;
        const Vec3 back = view.eye - camera.Object().Forward() * (2 * kRemeshStep);
        // The far plane moves out by as much as the eye moved back, so it ends where the camera's
        // does.
        frustum =
            Frustum::Of(glm::frustum(-wide, wide, -high, high, camera.nearPlane, camera.farPlane + 2 * kRemeshStep) *
                        ViewMatrixAt(back, now.rotation));
    }
    if (!mesher_) mesher_.emplace(land->heights);
    // No height lies below minus infinity, so from level 0 or under nothing counts as hidden.
    mesher_->Build({view.eye, frustum, tolerance, reach, now.above ? hiddenBelow : -kInfinity}, mesh_.Edit());
}

void Terrain::FollowSun() {
    // A wait of zero only asks whether the bake is done, and get() leaves the future invalid, so
    // each map is shown once.
    if (nextSunlight_.valid() && nextSunlight_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Show(nextSunlight_.get());

    const Light* sun = Light::Sun();
    const Vec3 toSun = sun ? -sun->Object().Forward() : kUp;
    // The chord between unit vectors stands in for the angle: at 25 degrees it gives about 24.8.
    const float moved = Degrees(Distance(toSun, litFrom_));
    const bool urgent = moved > kSunLeap || drawFoliage != litWithFoliage_;
    // A small step waits until the bake under way has been shown; an urgent one does not.
    if (!urgent && (moved < kSunStep || nextSunlight_.valid())) return;

    litFrom_ = toSun;
    litWithFoliage_ = drawFoliage;
    const std::span<const ShadeBall> balls(shadeBalls_.data(), drawFoliage ? shadeBalls_.size() : 0);
    // The span only views shadeBalls_, so that list must stay unchanged while a bake runs.
    // Assigning over an unfinished bake waits for it to end, as futures from std::async do.
    nextSunlight_ = std::async(std::launch::async,
                               [land = land, balls, toSun] { return SunlightMap::Bake(land->heights, balls, toSun); });
    if (urgent) Show(nextSunlight_.get());
}

void Terrain::Show(const SunlightMap& map) {
    // Made once and written over after that, which relies on the land's resolution, and so the
    // map's side, staying the same.
    if (!Properties().Has("_Sunlight"))
        Properties().Set("_Sunlight", std::make_shared<Texture>(TextureShape{map.side, map.side, TextureFormat::R8}));
    Properties().GetTexture("_Sunlight")->Write(0, 0, map.side, map.side, std::as_bytes(std::span(map.texels)));
}

}  // namespace vq
