/*
 * Bakes how much sun the ground gets into one byte per texel. Light on the bare hills is worked
 * out first at the points of the heights, then sampled at the centres of a grid twice as fine, and
 * last dimmed under each ball. The steps divide by the height of the sun's direction and take its
 * length as 1, so Bake raises a low sun and normalizes before either.
 */
#include "engine/terrain/sunlight_map.h"

namespace vq {
namespace {

constexpr float kWrap = 0.25f;      ///< How far light creeps round to slopes that face away.
constexpr float kPenumbra = 5;      ///< Metres of depth in a hill's shadow over which the light fades.
constexpr float kLowestSun = 0.2f;  ///< Sine of the elevation below which shadows grow no longer.

/// The light on bare ground. The height of the shadow's upper edge is carried from line to line, away from the sun.
Grid LightOnHills(const Grid& heights, Vec3 toSun) {
    const int count = heights.Resolution();
    // The longer axis leads, so a ray shifts by at most one point sideways from line to line.
    const bool alongX = std::abs(toSun.x) > std::abs(toSun.z);
    const float major = alongX ? toSun.x : toSun.z, minor = alongX ? toSun.z : toSun.x;
    const float run = std::max(std::abs(major), 1e-3f);
    // With toSun (0.8, 0.6, 0) and points 2 metres apart, the shadow's edge sinks 0.6 / 0.8 * 2 =
    // 1.5 metres per line.
    const float sideways = minor / run, drop = toSun.y / run * heights.Spacing();

    Grid light(heights.Corner(), heights.Size(), count);
    std::vector<float> before(size_t(count), -1e6f), edge(before);
    for (int step = 0; step < count; ++step) {
        // Lines nearest the sun go first, since they shade the later ones.
        const int line = major > 0 ? count - 1 - step : step;
        for (int i = 0; i < count; ++i) {
            const int column = alongX ? line : i, row = alongX ? i : line;
            const float from = Clamp(float(i) + sideways, 0, float(count) - 1.001f);
            const float shadow = Lerp(before[size_t(from)], before[size_t(from) + 1], from - std::floor(from)) - drop;
            const float height = heights.At(column, row);
            edge[size_t(i)] = std::max(height, shadow);

            const Vec2 gradient = heights.Gradient(column, row);
            const float facing = Dot(Normalize(Vec3(-gradient.x, 1, -gradient.y)), toSun);
            // A slope edge-on to the sun, with a facing of 0, still gets 0.25 / 1.25 = 0.2.
            light.At(column, row) = Clamp01((facing + kWrap) / (1 + kWrap)) * SmoothStep(kPenumbra, 0, shadow - height);
        }
        before.swap(edge);
    }
    return light;
}

void CastShade(const ShadeBall& ball, const Grid& heights, Vec3 toSun, Grid& light) {
    Vec3 landing = ball.center;
    // The second pass takes the ground's height at the first landing, which matters on a slope.
    for (int i = 0; i < 2; ++i)
        landing = ball.center - toSun * (std::max(ball.center.y - heights.Sample(PlaceOf(landing)), 0.0f) / toSun.y);
    light.ForEachNear(PlaceOf(landing), 1.2f * ball.radius / toSun.y, [&](int column, int row) {
        const Vec2 place = light.Place(column, row);
        const Vec3 toBall = ball.center - Vec3(place.x, heights.Sample(place), place.y);
        // The distance from the ray through the ball's centre, in radii.
        const float miss = Length(Cross(toBall, toSun)) / ball.radius;
        light.At(column, row) *= Lerp(0.15f, 1.0f, SmoothStep(0.7f, 1.2f, miss));
    });
}

}  // namespace

SunlightMap SunlightMap::Bake(const Grid& heights, std::span<const ShadeBall> balls, Vec3 toSun) {
    toSun = Normalize(Vec3(toSun.x, std::max(toSun.y, kLowestSun), toSun.z));
    const Grid hills = LightOnHills(heights, toSun);

    SunlightMap map{.side = (heights.Resolution() - 1) * 2};
    const float texel = heights.Size() / float(map.side);
    // The points are texel centres: 4 cells of 2 metres make 8 texels of 1 metre, with centres
    // from 0.5 to 7.5.
    Grid light(heights.Corner() + texel / 2, heights.Size() - texel, map.side);
    for (int row = 0; row < map.side; ++row)
        for (int column = 0; column < map.side; ++column)
            light.At(column, row) = hills.Sample(light.Place(column, row));
    for (const ShadeBall& ball : balls) CastShade(ball, heights, toSun, light);

    map.texels.resize(light.Values().size());
    std::ranges::transform(light.Values(), map.texels.begin(), [](float value) { return uint8_t(value * 255 + 0.5f); });
    return map;
}

}  // namespace vq
