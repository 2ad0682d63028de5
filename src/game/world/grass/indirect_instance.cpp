/*
 * Generates the cell that tells the grass renderer where an area's instances stand. `up` either
 * lists the points itself, on a jittered grid or scattered, or, when `sizex` is set, samples the
 * ground and leaves a texture of heights for the placing kernel. `UpdateAll` does this for many
 * areas and shares a batch of rays among grids with equal masks. Rays go down from the object's
 * height, so ground above it or more than `kRayLength` below is missed.
 */
#include "game/world/grass/indirect_instance.h"

#include <map>

#include "base/log.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "game/world/grass/instanced_indirect_renderer.h"

namespace vq {
namespace {

constexpr float kRayLength = 100;
constexpr float kLargestDiagonal = 3000;

/// Pushed off a slope, which would otherwise bury the instance's uphill side.
Vec3 StandingPoint(const RayHit& hit) {
    // Flat ground gives no push; a normal with y = 0.5 gives 0.1 * 0.5 = 0.05 along it.
    return hit.point + hit.normal * (1 - hit.normal.y) * 0.1f;
}

Vec2 CentredPair() {
    // Drawn in a statement of its own, as C++ leaves the order of a call's arguments open and a
    // seed must not give x and y swapped.
    const float first = Random::Shared().Value();
    return Vec2(first, Random::Shared().Value()) - 0.5f;
}

}  // namespace

void IndirectInstance::OnCreate() {
    if (!updated) up();
}

void IndirectInstance::up() {
    // `updated` stays false here, so a later `UpdateAll` still generates the area.
    if (!InstancedIndirectRenderer::instance) return;
    updated = true;
    if (sizex != 0) return GenTex();

    size = Clamp(size, 0.1f, 100);
    Random::Shared() = Random(randval);
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i)
        points.push_back(Object().PointToWorld(rowcount >= 1 ? GridPoint(i) : ScatteredPoint()));
    if (raycast) {
        const auto hits = GroundBelow(points);
        for (size_t i = 0; i < points.size(); ++i) {
            if (hits[i]) points[i] = StandingPoint(*hits[i]);
        }
    }

    Bounds bounds = Bounds::Around(Object().Position(), Vec3(0));
    for (Vec3 point : points) bounds.Enclose(point);
    // The cell goes too, and `forceupdate` passes over an area without one.
    if (Length(bounds.Size()) > kLargestDiagonal) {
        c = nullptr;
        return Log::Error("NaN");
    }
    c = std::make_shared<RendCell>();
    c->r = RenderSet();
    c->bdn = bounds;
    c->poscount = int(points.size());
    c->posses = std::move(points);
}

Vec3 IndirectInstance::GridPoint(int i) const {
    // x is not rounded down, so with 4 to a row point 6 stands at 1.5 by 2 spacings, and rows
    // slant.
    const Vec2 place = random * CentredPair() + spacing * Vec2(float(i) / float(rowcount), i % rowcount);
    return {place.x, 0, place.y};
}

Vec3 IndirectInstance::ScatteredPoint() const {
    const Vec2 offset = oncircle ? Random::Shared().InUnitCircle() : random * CentredPair();
    const float distance = Length(offset);
    const auto shape = [&](float row) { return curve.Evaluate(distance * PerlinNoise(distance * perlinscale, row)); };
    // The limit applies before the halving, so no point lies more than 500 from the object along
    // either axis.
    const Vec2 place = 0.5f * glm::clamp(offset * Vec2(shape(1500), shape(2500)) * size, -1000.0f, 1000.0f);
    return {place.x, 0, place.y};
}

void IndirectInstance::UpdateAll(std::span<IndirectInstance* const> areas, bool force) {
    // Grids over the same ground are cast in one batch, whatever the order of the areas; the rest update themselves.
    std::map<uint32_t, std::vector<IndirectInstance*>> grids;
    for (IndirectInstance* area : areas) {
        if (!force && area->updated) continue;
        if (InstancedIndirectRenderer::instance && area->SamplesGrid()) {
            area->updated = true;
            grids[area->ground.bits].push_back(area);
        } else {
            area->up();
        }
    }
    for (const auto& [bits, grid] : grids) {
        std::vector<Ray> rays;
        for (const IndirectInstance* area : grid) {
            for (Vec3 point : area->GridSamples()) rays.push_back({point, kDown});
        }
        const auto hits = Physics::RaycastBatch(rays, kRayLength, {.layers = grid.front()->ground});
        size_t first = 0;
        for (IndirectInstance* area : grid) {
            // The hits lie in the order in which the rays were pushed, so an area takes the next
            // `sizex` * `sizey` of them.
            const size_t cells = size_t(area->sizex) * area->sizey;
            area->GenTexFrom(std::span(hits).subspan(first, cells));
            first += cells;
        }
    }
}

std::vector<Vec3> IndirectInstance::GridSamples() const {
    const Vec3 corner = Object().Position();
    std::vector<Vec3> samples;
    for (int i = 0; i < sizex; ++i) {
        // The far edges get no sample: 4 over 20 m stand at 0, 5, 10 and 15.
        for (int j = 0; j < sizey; ++j)
            samples.push_back(corner + Vec3(i * heightsize.x / sizex, 0, j * heightsize.y / sizey));
    }
    return samples;
}

void IndirectInstance::GenTex() {
    if (SamplesGrid()) GenTexFrom(GroundBelow(GridSamples()));
}

void IndirectInstance::GenTexFrom(std::span<const std::optional<RayHit>> hits) {
    if (!heighttex || heighttex->Width() != sizex || heighttex->Height() != sizey)
        heighttex = std::make_shared<Texture>(TextureShape{sizex, sizey, TextureFormat::R8, TextureFilter::Nearest});
    if (int(height_.size()) != sizex * sizey) height_.assign(sizex * sizey, 0);

    const Vec3 corner = Object().Position();
    Bounds found;
    for (const auto& hit : hits) {
        if (hit) found.Enclose(hit->point);
    }
    // When no ray hits, the former cell stays, if there was one.
    if (found.IsEmpty()) return;
    for (size_t k = 0; k < hits.size(); ++k) {
        // Texels span the lowest to the highest hit: flat ground at 11 between 10 and 14 stores
        // 255 * 0.25 = 63.75, so 64.
        if (hits[k]) height_[k] = RoundToInt(255 * InverseLerp(found.min.y, found.max.y, StandingPoint(*hits[k]).y));
    }
    heighttex->Write(0, 0, sizex, sizey, std::as_bytes(std::span(height_)));

    // Overwritten in place, so whoever shares the cell sees the new contents; the renderer's
    // buffers follow only when it rebuilds them.
    if (!c) c = std::make_shared<RendCell>();
    *c = {.bdn = {{corner.x, found.min.y, corner.z}, {corner.x + heightsize.x, found.max.y, corner.z + heightsize.y}},
          .r = RenderSet(),
          .posses = {},
          .height = heighttex,
          .heights = height_,
          .poscount = std::max(count, 0),
          .divcount = sizex,
          .rowcount = sizey};
}

std::vector<std::optional<RayHit>> IndirectInstance::GroundBelow(std::span<const Vec3> points) const {
    std::vector<Ray> rays;
    for (Vec3 point : points) rays.push_back({point, kDown});
    return Physics::RaycastBatch(rays, kRayLength, {.layers = ground});
}

const rendData* IndirectInstance::RenderSet() const {
    const InstancedIndirectRenderer* renderer = InstancedIndirectRenderer::instance;
    if (!renderer || renderer->rends.empty()) return nullptr;
    // This points into the renderer's own vector, so it holds only until `rends` reallocates.
    return &renderer->rends[std::clamp(index, 0, int(renderer->rends.size()) - 1)];
}

}  // namespace vq
