/*
 * Blends the light of all enabled probes at a point into nine coefficients, or falls back on the
 * atmosphere's sky and ground when there are none.
 */
#include "engine/render/light_probe.h"

#include "engine/render/atmosphere.h"

namespace vq {
namespace {

std::vector<const LightProbe*> probes;

}  // namespace

// `direction` must have unit length. Whoever evaluates the result must use the same order of
// terms.
void SphericalHarmonics::AddLight(Vec3 direction, Vec3 light) {
    // A clamped cosine about the direction, to the second order: 1/4 + cos/2 + 5/32 (3 cos^2 - 1).
    const auto [x, y, z] = std::array{direction.x, direction.y, direction.z};
    // The square holds each mixed product twice, so x * y weighs 5/32 * 3 * 2 = 15/16.
    constexpr float kSecond = 15.0f / 16;
    const float factors[] = {0.25f,
                             y / 2,
                             z / 2,
                             x / 2,
                             kSecond * x * y,
                             kSecond * y * z,
                             kSecond / 12 * (3 * z * z - 1),
                             kSecond * x * z,
                             kSecond / 4 * (x * x - y * y)};
    for (size_t i = 0; i < coefficients.size(); ++i) coefficients[i] += light * factors[i];
}

SphericalHarmonics LightProbe::Interpolate(Vec3 position) {
    SphericalHarmonics light;
    if (probes.empty()) {
        const Atmosphere& air = Atmosphere::Current();
        light.coefficients[0] = (air.skyColor.Rgb() + air.groundColor.Rgb()) * (air.ambientIntensity / 2);
        // The second coefficient goes with y, so a normal straight up gets the sky's colour alone
        // and one straight down the ground's.
        light.coefficients[1] = (air.skyColor.Rgb() - air.groundColor.Rgb()) * (air.ambientIntensity / 2);
        return light;
    }
    float total = 0;
    for (const LightProbe* probe : probes) {
        // Probes 1 and 3 metres away weigh about 1 and 1/9. The small term keeps the weight finite
        // at a probe itself.
        const float weight = 1 / (LengthSquared(probe->Object().Position() - position) + 1e-4f);
        total += weight;
        light.coefficients[0] += probe->ambient.Rgb() * weight;
        for (const Glow& glow : probe->glows) light.AddLight(Normalize(glow.from), glow.color.Rgb() * weight);
    }
    for (Vec3& coefficient : light.coefficients) coefficient /= total;
    return light;
}

void LightProbe::OnEnable() {
    probes.push_back(this);
}

void LightProbe::OnDisable() {
    std::erase(probes, this);
}

}  // namespace vq
