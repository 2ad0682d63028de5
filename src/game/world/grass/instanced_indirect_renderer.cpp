/*
 * Keeps the positions of a set's instances in one GPU buffer, and culls and queues them whenever
 * the main camera begins. `forceupdate` gathers the areas' cells by set, and `CreateBuffers` fills
 * in the positions from a stored placement, or from the placing kernel and the cells' own lists.
 * `DrawFor` runs the culling kernel, whose near, shadow and far lists give the indirect draws
 * their counts. A cell's offset is not stored: it is the sum of the counts before it, so
 * `set.cells` must keep its order between rebuilds.
 */
#include "game/world/grass/instanced_indirect_renderer.h"

#include <bit>

#include "base/error.h"
#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/render_pipeline.h"
#include "game/world/grass/displace_pos.h"
#include "game/world/grass/indirect_instance.h"
#include "game/world/grass/placement_cache.h"

namespace vq {
namespace {

/// Metres by which an instance may stick out of its cell, whose box holds only the roots.
constexpr float kOverhang = 1.5f;
/// The most instances of a set that one list of a frame holds: a frame of the island's ride lists at most about 700 of
/// its 850,000 tufts of grass, and the highest quality's reach, about twice as far, a few times that. What does not
/// fit is left out.
constexpr int kMostListed = 1 << 17;

int GroupsFor(int instances) {
    // Rounds up: 64 instances take one group, 65 take two, and none take none.
    return (instances + 63) / 64;
}

int32_t SortKey(const std::shared_ptr<const RendCell>& cell) {
    // Minus zero counts as 0 and NaN as infinity, so that boxes which differ only in those get the
    // same key.
    const auto bits = [](float v) { return v == 0 ? 0 : std::bit_cast<int32_t>(std::isnan(v) ? kInfinity : v); };
    const Vec3 c = cell->bdn.Center(), e = cell->bdn.Extents();
    // Shifts bind tighter than `^`, so each number is shifted first and then mixed in. The result
    // is a hash of the box, not an order in space.
    return bits(c.x) ^ bits(c.y) << 2 ^ bits(c.z) >> 2 ^ bits(e.x) << 2 ^ bits(e.y) << 4 ^ (bits(e.z) & ~3);
}

/// Changes whenever what the placing kernel's output means here changes.
constexpr std::string_view kPlacementVersion = "grass places 1\n";

template <class Value>
void AppendBytes(std::string& bytes, const Value& value) {
    static_assert(std::is_trivially_copyable_v<Value>);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// After their length, so that no two lists of inputs give the same bytes.
template <class Value>
void AppendBytes(std::string& bytes, std::span<const Value> values) {
    AppendBytes(bytes, values.size());
    bytes.append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
}

void ReleaseBuffers(rendData& set) {
    set.allInstancesPosWSBuffer = set.visibleBuffer = set.displaceBuffer = set.argsBuffer = nullptr;
    set.shadowBuffer = set.shadowArgsBuffer = set.farBuffer = set.farArgsBuffer = nullptr;
    set.materialProperties = set.farProperties = nullptr;
}

}  // namespace

void InstancedIndirectRenderer::OnEnable() {
    // A billboard set may come without a mesh, because `forceupdate` gives it the triangle before
    // any buffer is made.
    const auto isWhole = [](const rendData& set) { return set.mat && (set.m || set.billboard); };
    if (!cullingComputeShader || !initComputeShader || !std::ranges::all_of(rends, isWhole))
        throw InputError("{}: grass needs both kernels, and a mesh and a material in each set", Object().FullName());
    // Set before the rebuild below, since areas generate nothing while `instance` is null.
    instance = this;
    displacement.clear();
    // By then the camera has its place for this frame, and a frame that is not drawn costs nothing.
    Listen(RenderPipeline::cameraBegins, &InstancedIndirectRenderer::DrawFor);
    forceupdate(false);
}

void InstancedIndirectRenderer::OnDisable() {
    std::ranges::for_each(rends, ReleaseBuffers);
    // Another renderer may have been enabled since and taken the place, which must then stay.
    if (instance == this) instance = nullptr;
}

void InstancedIndirectRenderer::forceupdate(bool force) {
    Log::Info("UpdateAllInstanceTransformBuffer (Slow)");
    for (int index = 0; rendData & set : rends) {
        set.index = index++;
        set.instanceCount = 0;
        set.cells.clear();
    }
    allGrassPos.clear();
    bdn = {};
    int total = 0;
    const auto areas = FindComponents<IndirectInstance>();
    // Has to come before the loop, which reads the cells that this generates.
    IndirectInstance::UpdateAll(areas, force);
    for (IndirectInstance* area : areas) {
        if (!area->c) continue;
        allGrassPos.push_back(area->c);
        bdn.Enclose(area->c->bdn);
        total += area->c->poscount;
        // A negative index turns into a huge number, so one comparison rejects both ends. Such a
        // cell still counts in `bdn` and `total` but belongs to no set.
        if (size_t(area->index) >= rends.size()) continue;
        rends[area->index].cells.push_back(area->c);
        rends[area->index].instanceCount += area->c->poscount;
    }
    Log::Info("total count {}", total);

    for (rendData& set : rends) {
        // Fixes the offsets of the cells in the buffers and the order in which `PlacementInputs`
        // describes them, so a stored placement matches whatever order the areas were found in,
        // save for cells with equal keys.
        std::ranges::stable_sort(set.cells, {}, SortKey);
        if (set.billboard) set.m = GetGrassMeshCache();
        ReleaseBuffers(set);
        // A set without instances is left with null buffers, and `DrawFor` skips it for that
        // reason.
        if (set.instanceCount > 0) CreateBuffers(set);
    }
    instanceCountCache_ = int(allGrassPos.size());
    Log::Info("set buffer");
    totcount = total;
}

void InstancedIndirectRenderer::CreateBuffers(rendData& set) {
    set.allInstancesPosWSBuffer = std::make_shared<GpuBuffer>(set.instanceCount, sizeof(Vec3));
    // Each item is an instance and the look of its ground.
    constexpr int kItemSize = 2 * sizeof(uint32_t);
    // Only the lists of a frame are capped. The buffers of positions and displacement are indexed
    // by instance and need room for all: 850,000 instances get lists of 131,072.
    const int listed = std::min(set.instanceCount, kMostListed);
    set.visibleBuffer = std::make_shared<GpuBuffer>(listed, kItemSize, GpuBuffer::Kind::Append);
    set.displaceBuffer = std::make_shared<GpuBuffer>(set.instanceCount, sizeof(Vec2));
    set.argsBuffer = GpuBuffer::ArgumentsFor(set.m->Data().SubmeshAt(0), set.instanceCount);
    set.shadowBuffer = std::make_shared<GpuBuffer>(listed, kItemSize, GpuBuffer::Kind::Append);
    set.shadowArgsBuffer = GpuBuffer::ArgumentsFor(set.m->Data().SubmeshAt(0), set.instanceCount);
    // The kernel always has a list to add far instances to, though without a far mesh it adds none.
    set.farBuffer = std::make_shared<GpuBuffer>(set.far ? listed : 1, kItemSize, GpuBuffer::Kind::Append);
    if (set.far) set.farArgsBuffer = GpuBuffer::ArgumentsFor(set.far->Data().SubmeshAt(0), set.instanceCount);
    // Only a placement by the kernel is worth keeping: a list of positions is written as it stands.
    const bool placed = std::ranges::any_of(set.cells, [](const auto& cell) { return cell->height != nullptr; });
    const std::optional<PlacementCache> cache =
        placed ? std::optional(PlacementCache(PlacementInputs(set))) : std::nullopt;
    std::vector<float> places;
    // Three floats to an instance; a stored result of another length is ignored and the placement
    // done afresh.
    if (cache && cache->Load(places) && places.size() == size_t(set.instanceCount) * 3) {
        set.allInstancesPosWSBuffer->Write(std::span(places));
    } else {
        // The offset moves on by `poscount` for every cell, just as `end` does in `Cull`; the two
        // walks must agree, or the kernel would cull other instances than those of the visible
        // cells.
        for (int offset = 0; const auto& cell : set.cells) {
            if (cell->height) {
                PlaceOnHeights(set, *cell, offset);
            } else if (cell->poscount > 0) {
                set.allInstancesPosWSBuffer->Write(std::span(cell->posses), offset);
            }
            offset += cell->poscount;
        }
        // The whole buffer is stored, with the listed positions of a mixed set too, so that
        // loading it replaces the entire loop above.
        if (cache) cache->Store(set.allInstancesPosWSBuffer->Read<float>());
    }

    set.materialProperties = std::make_shared<PropertyBlock>();
    set.materialProperties->Set("_VisibleInstanceOnlyTransformIDBuffer", set.visibleBuffer);
    set.materialProperties->Set("_AllInstancesTransformBuffer", set.allInstancesPosWSBuffer);
    set.materialProperties->Set("_AllDisp", set.displaceBuffer);
    // Copied only after the shared buffers are set, so the shadow and far draws differ from the
    // near one just in the list they read.
    set.shadowProperties = std::make_shared<PropertyBlock>(*set.materialProperties);
    set.shadowProperties->Set("_VisibleInstanceOnlyTransformIDBuffer", set.shadowBuffer);
    set.farProperties = std::make_shared<PropertyBlock>(*set.materialProperties);
    set.farProperties->Set("_VisibleInstanceOnlyTransformIDBuffer", set.farBuffer);
}

std::string InstancedIndirectRenderer::PlacementInputs(const rendData& set) const {
    // The inputs hold the kernel's source and all the data it is given here, so a change to any of
    // them asks for a new placement. The texels stand in for the texture itself.
    std::string inputs(kPlacementVersion);
    AppendBytes(inputs, std::span<const char>(initComputeShader->Source().Text()));
    AppendBytes(inputs, std::span<const char>(placementInputs));
    for (const auto& cell : set.cells) {
        AppendBytes(inputs, cell->bdn);
        AppendBytes(inputs, std::array{cell->poscount, cell->divcount, cell->rowcount});
        AppendBytes(inputs, std::span<const uint8_t>(cell->heights));
        AppendBytes(inputs, std::span<const Vec3>(cell->posses));
    }
    return inputs;
}

void InstancedIndirectRenderer::PlaceOnHeights(const rendData& set, const RendCell& cell, int offset) {
    ComputeShader& init = *initComputeShader;
    init.Set("_AllInstancesPosWSBuffer", set.allInstancesPosWSBuffer);
    init.Set("_BoundsMin", cell.bdn.min);
    init.Set("_BoundsMax", cell.bdn.max);
    init.Set("_Height", cell.height);
    init.Set("_DivisionsCount", float(cell.divcount));
    // Neither count may be 0. `GenTexFrom` takes them from `sizex` and `sizey`, which are at least
    // 1 by then.
    init.Set("_InvDivisionsCount", 1.0f / cell.divcount);
    init.Set("_InvRow", 1.0f / cell.rowcount);
    // The cell's first slot in the buffer that all cells of the set share.
    init.Set("_Offset", offset);
    init.Set("poscount", cell.poscount);
    init.Dispatch(0, GroupsFor(cell.poscount));
}

const std::shared_ptr<Mesh>& InstancedIndirectRenderer::GetGrassMeshCache() {
    if (!cachedGrassMesh_) {
        MeshData triangle;
        // Half a unit wide and one high, with its root at the origin.
        triangle.positions = {{-0.25f, 0, 0}, {0.25f, 0, 0}, {0, 1, 0}};
        triangle.AddTriangle(2, 1, 0);
        cachedGrassMesh_ = std::make_shared<Mesh>(std::move(triangle));
    }
    return cachedGrassMesh_;
}

void InstancedIndirectRenderer::UpdateAllInstanceTransformBufferIfNeeded() {
    for (const rendData& set : rends) {
        set.mat->Set("_PivotPosWS", Object().Position());
        set.mat->Set("_BoundSize", bdn.Size());
    }
    // Compares only the number of cells. A cell whose contents change while the number stays the
    // same needs a call of `forceupdate`.
    if (instanceCountCache_ != int(allGrassPos.size())) forceupdate(false);
}

void InstancedIndirectRenderer::DrawFor(Camera& camera) {
    // The lists and their counts are shared state that a second camera would overwrite, so they
    // are made for the main one alone.
    if (&camera != Camera::Main() || rends.empty() || allGrassPos.empty()) return;
    UpdateAllInstanceTransformBufferIfNeeded();

    const float reach = drawDistance * Quality::Current().lodBias;
    // The far plane is pulled in just to build the frustum, so that cells beyond the grass's reach
    // fail its test: 125 m at a bias of 2 gives 250. It is put back before the kernel gets the
    // camera's matrix.
    const float farPlane = std::exchange(camera.farPlane, reach);
    const Frustum frustum = Frustum::Of(camera.ViewProjection());
    camera.farPlane = farPlane;

    ComputeShader& culling = *cullingComputeShader;
    culling.Set("_VPMatrix", camera.ViewProjection());
    culling.Set("_CameraPosition", camera.Object().Position());
    culling.Set("_MaxDrawDistance", reach);
    culling.Set("_Delta", Time::Delta());
    culling.Set("_Time", float(Time::Now()));
    BindDisplacementPoints();

    for (const rendData& set : rends) {
        if (set.instanceCount == 0) continue;
        // Fills the lists and the arguments that the draws queued below refer to.
        Cull(set, frustum);
        for (const auto& properties : {set.materialProperties, set.shadowProperties, set.farProperties})
            properties->Set("_MaxDrawDistance", reach);
        if (set.far) {
            RenderPipeline::Queue({.mesh = set.far,
                                   .material = set.mat,
                                   .bounds = bdn.Grown(kOverhang),
                                   .arguments = set.farArgsBuffer,
                                   .properties = set.farProperties,
                                   .castShadows = ShadowCasting::Off});
        }
        RenderPipeline::Queue({.mesh = set.m,
                               .material = set.mat,
                               .bounds = bdn.Grown(kOverhang),
                               .arguments = set.argsBuffer,
                               .properties = set.materialProperties,
                               .castShadows = ShadowCasting::Off});
        // Near instances cast no shadow in the draw above; this one draws the shadow list into the
        // shadows only, so an instance outside the view can still cast one.
        RenderPipeline::Queue({.mesh = set.m,
                               .material = set.mat,
                               .bounds = bdn.Grown(kOverhang),
                               .arguments = set.shadowArgsBuffer,
                               .properties = set.shadowProperties,
                               .castShadows = ShadowCasting::Only});
    }
}

void InstancedIndirectRenderer::BindDisplacementPoints() {
    const size_t count = std::min(displacement.size(), dispposes_.size());
    // Entries past `count` keep the values of earlier frames, which is why the count is handed
    // over as well.
    for (size_t i = 0; i < count; ++i) dispposes_[i] = displacement[i]->GetVal();
    cullingComputeShader->Set("DisplacePoses", dispposes_);
    cullingComputeShader->Set("poscount", int(count));
}

void InstancedIndirectRenderer::Cull(const rendData& set, const Frustum& frustum) {
    ComputeShader& culling = *cullingComputeShader;
    // An append buffer goes on from its old count, so without this the lists would grow from frame
    // to frame.
    set.visibleBuffer->ResetCounter();
    set.shadowBuffer->ResetCounter();
    set.farBuffer->ResetCounter();
    culling.Set("_AllInstancesPosWSBuffer", set.allInstancesPosWSBuffer);
    culling.Set("_VisibleInstancesOnlyPosWSIDBuffer", set.visibleBuffer);
    culling.Set("_ShadowCastersBuffer", set.shadowBuffer);
    culling.Set("_FarBuffer", set.farBuffer);
    // Without a far mesh the limit is infinite, so no instance is far enough for that list.
    culling.Set("_FarFrom", set.far ? set.farFrom * Quality::Current().lodBias : kInfinity);
    culling.Set("_AllDisp", set.displaceBuffer);
    culling.Set("_ColliderSize", set.DispSize);

    int end = 0, run = 0;  // The visible instances that lie just before `end` and are still to be dispatched.
    const auto dispatchRun = [&] {
        if (run == 0) return;
        // Read before `run` is cleared on the next line, as the start is worked out from it.
        culling.Set("_StartOffset", end - run);
        culling.Dispatch(0, GroupsFor(std::exchange(run, 0)));
    };
    for (const auto& cell : set.cells) {
        const bool visible = !Culling || frustum.Intersects(cell->bdn.Grown(kOverhang));
        // For counts of 100, 50 and 200 with the middle cell hidden, the first run starts at 0
        // with 2 groups and the last at 150 with 4. The run must go out before `end` moves past
        // this cell, or its start would be wrong.
        if (!visible || !shouldBatchDispatch) dispatchRun();
        if (visible) run += cell->poscount;
        end += cell->poscount;
    }
    // The loop sends a run only on meeting a later cell, so the last one is still waiting here.
    dispatchRun();
    // The counters are final only after the last dispatch.
    set.visibleBuffer->CopyCounterTo(*set.argsBuffer);
    set.shadowBuffer->CopyCounterTo(*set.shadowArgsBuffer);
    if (set.far) set.farBuffer->CopyCounterTo(*set.farArgsBuffer);
}

}  // namespace vq
