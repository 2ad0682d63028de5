/*
 * Turns a land plan into ground: a byte for each cell and layer name, and a colour texture. Both
 * come from ForEachShowingLayer, so the weights and the colours agree on which layers show, though
 * each samples at its own resolution. PaintGround first works out the occlusion from the heights
 * and props, then darkens the blended colours with it. The cell loops run in parallel, and each
 * cell writes only its own output.
 */
#include "art/land/ground_paint.h"

#include "art/land/land_noise.h"
#include "art/land/parallel_cells.h"

namespace vq::art {
namespace {

/// Calls `visit(index, weight)` for each layer that shows at the site. The weights sum to 1.
template <class Visit>
void ForEachShowingLayer(const LandPlan& plan, const Site& site, Visit visit) {
    float uncovered = 1;
    // Goes from the top layer down, each taking its share of what is still uncovered, and the
    // lowest takes the rest. With shares of 0.5 and 0.4 above it, three layers weigh 0.5, 0.2 and
    // 0.3.
    for (int index = int(plan.layers.size()) - 1; index >= 0 && uncovered > 0; --index) {
        const float weight = uncovered * (index == 0 ? 1 : site.Share(plan.layers[index].where, plan.seed + index));
        if (weight > 0) visit(index, weight);
        uncovered -= weight;
    }
}

Color ColorOf(const GroundLayer& layer, const Site& site, int seed) {
    const float drift = Wobble(site.place, layer.mottleSize, seed, 2);
    // Without strata this noise over the ground is the mottle itself. With them the mottle follows
    // height, which makes bands, and the drift only bends those by up to about a quarter of their
    // width.
    const float mottle =
        layer.strata > 0 ? Wobble({site.height + drift * layer.strata * 0.25f, 0.37f}, layer.strata, seed, 2) : drift;
    return Lerp(layer.color, layer.mottle, 0.5f + 0.65f * mottle).WithAlpha(layer.grain);
}

/// How much of the sky each point loses to the land round it and to props; crests come out below 0.
Grid Occlusion(const LandPlan& plan, const Grid& heights, const std::vector<PlacedProp>& props) {
    Grid occlusion(plan.corner, plan.size, plan.resolution);
    ForEachCellInParallel(plan.resolution, [&](int column, int row) {
        const Vec2 place = heights.Place(column, row);
        float rise = 0;
        for (float reach : {4.0f, 12.0f, 36.0f}) {
            // Dividing by the reach turns each rise into a slope, so a near bank and a far
            // mountain of the same steepness count alike.
            for (Vec2 way : kCompass) rise += (heights.Sample(place + way * reach) - heights.At(column, row)) / reach;
        }
        occlusion.At(column, row) = Clamp(rise * 0.08f, -0.1f, 0.22f);
    });
    // Stays out of the parallel loop, since props that stand close together change the same
    // points.
    for (const PlacedProp& prop : props) {
        const Planting& planting = plan.plantings[prop.kind];
        const float reach = 2 * planting.room * prop.scale + heights.Spacing() / 2;
        occlusion.ForEachNear(PlaceOf(prop.position), reach, [&](int column, int row) {
            const float distance = Distance(occlusion.Place(column, row), PlaceOf(prop.position));
            float& lost = occlusion.At(column, row);
            // Takes a share of the light that is left, so that overlapping props don't add up past
            // 1: a loss of 0.2 under a shade of 0.5 becomes 0.6.
            lost += (1 - lost) * planting.shade * SmoothStep(reach, 0, distance);
        });
    }
    return occlusion;
}

}  // namespace

std::vector<std::string> LayerNames(const LandPlan& plan) {
    std::vector<std::string> names;
    for (const GroundLayer& layer : plan.layers) {
        // Layers of the same name share one entry, placed where the name first occurs. WeighLayers
        // orders its bytes by this list.
        if (std::ranges::find(names, layer.name) == names.end()) names.push_back(layer.name);
    }
    return names;
}

std::vector<uint8_t> WeighLayers(const LandPlan& plan, const Relief& relief) {
    const std::vector<std::string> names = LayerNames(plan);
    // Cells lie between the grid's points, so there is one fewer to a side.
    const int side = plan.resolution - 1;
    const float cell = plan.size / float(side);
    std::vector<uint8_t> weights(size_t(side * side) * names.size());
    ForEachCellInParallel(side, [&](int column, int row) {
        uint8_t* ofCell = &weights[size_t(row * side + column) * names.size()];
        ForEachShowingLayer(
            plan, relief.SiteAt(plan.corner + (Vec2(column, row) + 0.5f) * cell), [&](int index, float weight) {
                uint8_t& sum = ofCell[std::ranges::find(names, plan.layers[index].name) - names.begin()];
                // Rounding can carry the sum past a byte: 85.6, 85.6 and 83.8 become 86, 86 and
                // 84, which make 256 and would wrap to 0.
                sum = uint8_t(std::min(255, sum + RoundToInt(weight * 255)));
            });
    });
    return weights;
}

std::vector<uint32_t> PaintGround(const LandPlan& plan, const Relief& relief, const std::vector<PlacedProp>& props) {
    // Shade is cool: it takes more from red than from blue.
    constexpr Vec4 kShadeLoss{1.25f, 0.9f, 0.55f, 0};
    const Grid occlusion = Occlusion(plan, relief.Heights(), props);
    const int side = plan.colorResolution;
    std::vector<uint32_t> texels(size_t(side) * size_t(side));
    ForEachCellInParallel(side, [&](int column, int row) {
        const Site site = relief.SiteAt(plan.corner + (Vec2(column, row) + 0.5f) * (plan.size / float(side)));
        Vec4 color(0);
        ForEachShowingLayer(plan, site, [&](int index, float weight) {
            color += ColorOf(plan.layers[index], site, plan.seed + 40 + index).Rgba() * weight;
        });
        // The alpha holds the layers' grain, so its loss is 0. An occlusion of 0.2 leaves 0.75 of
        // the red and 0.89 of the blue, while a crest at -0.1 gets brighter.
        color *= 1.0f - kShadeLoss * occlusion.Sample(site.place);
        texels[size_t(row) * size_t(side) + size_t(column)] = Color::From(color).Packed();
    });
    return texels;
}

}  // namespace vq::art
