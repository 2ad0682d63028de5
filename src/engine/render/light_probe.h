#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace vq {

/// Light from all around as second-order spherical harmonics: for each channel, the factors of 1, y, z, x, xy, yz,
/// 3zz - 1, xz and xx - yy in a normal's components.
struct SphericalHarmonics {
    std::array<Vec3, 9> coefficients{};

    float operator()(int channel, int index) const { return coefficients[index][channel]; }
    /// Adds light that falls from `direction`, a unit vector towards its source.
    void AddLight(Vec3 direction, Vec3 light);
};

/// The light at one place in a scene, for what moves between such places.
class LightProbe : public Component {
public:
    struct Glow {
        Vec3 from = kUp;  ///< The direction towards it.
        Color color;
        RECORD(Glow, from, color);
    };

    Color ambient = kBlack;
    std::vector<Glow> glows;
    COMPONENT(LightProbe, ambient, glows);

    /// A blend of the enabled probes, weighted by nearness. Without any, the atmosphere's light.
    static SphericalHarmonics Interpolate(Vec3 position);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vq
