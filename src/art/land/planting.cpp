/*
 * Sets props on a finished relief, one planting after another. Every prop put down claims a circle
 * of ground. The strewn ones are tried against those claims and then against their habitat's
 * share, so the order of plantings decides who gets the room. Clearings claim theirs before any
 * planting.
 */
#include "art/land/planting.h"

#include "engine/math/random.h"

namespace vq::art {
namespace {

/// The ground that is spoken for.
class Claims {
public:
    explicit Claims(const LandPlan& plan) : gaps_(plan.corner, plan.size, plan.resolution, kWidestRoom) {}

    // An unclaimed point reads 10, so a demand of 12 is cut to 9; uncut, it could never be met.
    bool IsFree(Vec2 place, float room) const { return gaps_.Sample(place) >= std::min(room, kWidestRoom - 1); }
    void Claim(Vec2 place, float room) {
        gaps_.ForEachNear(place, room + kWidestRoom, [&](int column, int row) {
            float& gap = gaps_.At(column, row);
            gap = std::min(gap, Distance(gaps_.Place(column, row), place) - room);
        });
    }

private:
    static constexpr float kWidestRoom = 10;

    Grid gaps_;  ///< Distance to the nearest claim.
};

}  // namespace

std::vector<PlacedProp> Plant(const LandPlan& plan, const Relief& relief) {
    Claims claims(plan);
    for (const Clearing& clearing : plan.clearings) claims.Claim(PlaceOf(clearing.at), clearing.radius);

    std::vector<PlacedProp> props;
    for (uint32_t kind = 0; kind < plan.plantings.size(); ++kind) {
        const Planting& planting = plan.plantings[kind];
        // Each planting draws from its own seed, so another's number of draws does not shift this
        // one's.
        const int seed = plan.seed + 60 + int(kind);
        Random random(seed);
        const auto put = [&](Vec2 place, float scale) {
            Vec3 position(place.x, kInfinity, place.y);
            for (Vec2 way : kCompass)
                position.y = std::min(position.y, relief.Heights().Sample(place + way * planting.footing * scale));
            props.push_back({position, random.Range(0.0f, 360.0f), scale, kind});
            claims.Claim(place, planting.room * scale);
        };

        // These are not tested for room, but the claims they make hold off the strewn ones.
        for (Vec2 place : planting.at) put(place, random.Range(planting.scale.x, planting.scale.y));

        const int across = planting.spacing > 0 ? int(plan.size / planting.spacing) : 0;
        // One try per cell: size 1024 and spacing 10 give 102 cells a side.
        for (int cell = 0; cell < across * across; ++cell) {
            const Vec2 jitter{random.Value(), random.Value()};
            const Vec2 place = plan.corner + (Vec2(cell % across, cell / across) + jitter) * planting.spacing;
            const float scale = random.Range(planting.scale.x, planting.scale.y);
            if (claims.IsFree(place, planting.room * scale) &&
                random.Chance(relief.SiteAt(place).Share(planting.where, seed)))
                put(place, scale);
        }
    }
    return props;
}

}  // namespace vq::art
