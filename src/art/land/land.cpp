/*
 * Turns a plan into finished terrain data and hands out the meshes of its waters by name. The plan
 * is checked first. Heights, layer weights, prop placements and ground colours then go through
 * `LoadOrMake` under the plan's JSON, with the placements made before the colours that need them.
 * Prop kinds and water meshes are put together on each call, outside that step.
 */
#include "art/land/land.h"

#include <bit>

#include "art/cache/cache.h"
#include "art/land/ground_paint.h"
#include "art/land/planting.h"
#include "art/land/water_surface.h"
#include "base/error.h"
#include "engine/render/texture.h"

namespace vq::art {
namespace {

// A resolution of 257 leaves 256, a single bit, and passes; 300 leaves 299 and throws.
void Check(const LandPlan& plan) {
    if (plan.resolution < 5 || !std::has_single_bit(unsigned(plan.resolution - 1)))
        throw InputError("a land's resolution is a power of two plus one, such as 257 or 513");
    if (plan.layers.empty()) throw InputError("a land needs at least one layer");
    for (const Water& water : plan.waters) {
        if (water.points.empty()) throw InputError("the water \"{}\" has no points", water.name);
    }
}

}  // namespace

std::shared_ptr<TerrainData> Land::Build() const {
    Check(plan);
    auto land = std::make_shared<TerrainData>();
    land->layers = LayerNames(plan);
    for (const Planting& planting : plan.plantings) {
        const auto* prop = props.Find(planting.prop);
        if (!prop || !*prop) throw InputError("\"{}\" is not among the land's props", planting.prop);
        // One entry per planting, even if two share a prop, because a placed prop's kind is its
        // planting's index.
        land->kinds.push_back(*prop);
    }

    // The list below carries only the grid's values, so its corner, size and resolution are set
    // first.
    land->heights = Grid(plan.corner, plan.size, plan.resolution);
    std::vector<uint32_t> colors;
    LoadOrMake("land", ToJson(plan), {land->heights.Values(), land->weights, land->props, colors}, [&] {
        const Relief relief(plan);
        land->heights = relief.Heights();
        land->weights = WeighLayers(plan, relief);
        land->props = Plant(plan, relief);
        colors = PaintGround(plan, relief, land->props);
    });
    land->colors = std::make_shared<Texture>(
        TextureShape{plan.colorResolution, plan.colorResolution, TextureFormat::Rgba8, TextureFilter::Mipmapped},
        colors);

    for (const Water& water : plan.waters)
        land->waters[water.name] = std::make_shared<Mesh>(WaterSurface(water, land->heights));
    return land;
}

std::shared_ptr<Mesh> WaterMesh::Build() const {
    const auto* surface = land ? land->waters.Find(name) : nullptr;
    if (!surface) throw InputError("the land has no water named \"{}\"", name);
    return *surface;
}

}  // namespace vq::art
