/*
 * Simulates a grid of points as a Bullet soft body in its object's space and copies it into a
 * mesh. Points and vertices share their order, row by row from the fixed edge, so one index serves
 * both, and loops over the free points start at `points.x`. Each step that is not rested through
 * sets gravity, blows on the points, moves them, and then pushes them out of the balls.
 */
#include "engine/physics/cloth.h"

#include <BulletSoftBody/btSoftBody.h>
#include <BulletSoftBody/btSoftBodyHelpers.h>

#include "base/error.h"
#include "engine/math/noise.h"
#include "engine/physics/bullet/conversions.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace vq {
namespace {

/// Faster air would only stretch the sheet, and a teleport would tear it. In metres per second.
constexpr float kFastestAir = 20;
/// How long it goes on moving after it was last seen or was enabled, in seconds.
constexpr float kSettlingTime = 2;

}  // namespace

/// Simulated in the object's space, so that it keeps up with any carrier and is shown as smoothly.
struct Cloth::Sheet {
    // Declared before the body, which keeps a pointer to it, so that it is destroyed after the
    // body.
    btSoftBodyWorldInfo surroundings;
    std::unique_ptr<btSoftBody> body;
};

Cloth::Cloth() = default;
Cloth::~Cloth() = default;

void Cloth::OnCreate() {
    // A single point in a direction would make the divisor of the texture coordinates below zero.
    if (points.x < 2 || points.y < 2) throw InputError("a cloth has at least 2 points each way");
    const float top = size.x / 2, hem = top * flare;
    sheet_ = std::make_unique<Sheet>();
    sheet_->body.reset(btSoftBodyHelpers::CreatePatch(sheet_->surroundings, {-top, 0, 0}, {top, 0, 0},
                                                      {-hem, -size.y, 0}, {hem, -size.y, 0}, points.x, points.y,
                                                      /*fixeds=*/0, /*gendiags=*/true));
    sheet_->body->m_cfg.piterations = 6;
    // A mass of zero pins the first row, which is the fixed edge.
    for (int x = 0; x < points.x; ++x) sheet_->body->setMass(x, 0);

    MeshData data;
    for (int y = 0; y < points.y; ++y) {
        for (int x = 0; x < points.x; ++x) {
            const int index = y * points.x + x;
            data.positions.push_back(FromBullet(sheet_->body->m_nodes[index].m_x));
            data.uvs.push_back(Vec2(x, points.y - 1 - y) / Vec2(points - 1));
            // Each point past the first row and column closes the quad behind it. With 6 points
            // across, index 7 joins 0, 1, 7 and 6.
            if (x > 0 && y > 0) data.AddQuad(index - points.x - 1, index - points.x, index, index - 1);
        }
    }
    data.ComputeNormals();
    // The renderer and the cloth share one mesh, so what `Drape` edits is what is shown.
    Require<MeshRenderer>().mesh = mesh_ = std::make_shared<Mesh>(std::move(data));
}

void Cloth::OnEnable() {
    // Starts from the present position, so that a move made while disabled does not count as
    // speed.
    lastPosition_ = Object().Position();
    awakeUntil_ = Time::Now() + kSettlingTime;
}

void Cloth::OnPhysicsStep() {
    const Vec3 position = Object().Position();
    // The last position is updated even while the sheet rests, or waking would see the whole way
    // travelled as one step.
    const Vec3 velocity = (position - std::exchange(lastPosition_, position)) / Time::kPhysicsStep;
    if (Require<MeshRenderer>().IsVisible()) awakeUntil_ = Time::Now() + kSettlingTime;
    if (!mesh_ || Time::Now() > awakeUntil_) return;

    sheet_->surroundings.m_gravity = ToBullet(Object().DirectionToLocal(Physics::kGravity));
    // The sheet does not feel its object move, so the motion comes in as air from the front. At 30
    // m/s in still air that is 30 m/s backwards, cut to 20.
    Blow(Object().DirectionToLocal(ClampLength(wind - velocity, kFastestAir)));
    // The sheet is in no dynamics world, so these two calls are its whole step: first the points
    // move freely, then the links pull them back together.
    sheet_->body->predictMotion(Time::kPhysicsStep);
    sheet_->body->solveConstraints();
    Drape();
}

void Cloth::Blow(Vec3 air) {
    const Vec3 gust = Object().DirectionToLocal(randomAcceleration);
    const auto time = float(Time::Now());
    for (int i = points.x; i < points.x * points.y; ++i) {
        btSoftBody::Node& node = sheet_->body->m_nodes[i];
        // The ripples run from the fixed edge to the free one.
        const float share = 2 * PerlinNoise(0.4f * (i / points.x) - 5 * time, 0.3f * (i % points.x) + time) - 1;
        // Drag draws a point's velocity towards the air's: at a drag of 2, a difference of 10 m/s
        // accelerates it by 20 m/s².
        node.m_v += ToBullet(((air - FromBullet(node.m_v)) * airDrag + gust * share) * Time::kPhysicsStep);
    }
}

void Cloth::Drape() {
    MeshData& data = mesh_->Edit();
    for (int i = points.x; i < points.x * points.y; ++i) {
        btSoftBody::Node& node = sheet_->body->m_nodes[i];
        // A reference into the mesh, so the corrections below reach the vertex directly and the
        // node at the end.
        Vec3& position = data.positions[i] = FromBullet(node.m_x);
        for (const Ball& ball : balls) {
            if (Distance(position, ball.center) >= ball.radius) continue;
            const Vec3 outward = Normalize(position - ball.center);
            position = ball.center + outward * ball.radius;
            // Drops the speed towards or away from the centre and keeps the sliding part, or the
            // point would drive back into the ball.
            node.m_v = ToBullet(ProjectOnPlane(FromBullet(node.m_v), outward));
        }
        node.m_x = ToBullet(position);
    }
    data.ComputeNormals();
}

}  // namespace vq
