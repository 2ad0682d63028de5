#pragma once

#include "engine/render/light_probe.h"
#include "engine/render/property_block.h"

namespace vq {

/// Packs a probe's light into the seven vectors that the shader `samples/probe_lit` reads. A material is a block too.
struct LightProbeUtility {
    static void SetSHCoefficients(const SphericalHarmonics& sh, PropertyBlock& block) {
        static const PropertyId _idSHA[] = {"_SHAr", "_SHAg", "_SHAb"}, _idSHB[] = {"_SHBr", "_SHBg", "_SHBb"};
        static const PropertyId _idSHC = "_SHC";
        for (int c = 0; c < 3; ++c) {
            block.Set(_idSHA[c], Vec4(sh(c, 3), sh(c, 1), sh(c, 2), sh(c, 0) - sh(c, 6)));
            block.Set(_idSHB[c], Vec4(sh(c, 4), sh(c, 5), 3 * sh(c, 6), sh(c, 7)));
        }
        // Red, blue, green.
        block.Set(_idSHC, Vec4(sh(0, 8), sh(2, 8), sh(1, 8), 1));
    }

    /// Of the light at `position`, which it returns.
    static SphericalHarmonics SetSHCoefficients(Vec3 position, PropertyBlock& block) {
        const SphericalHarmonics sh = LightProbe::Interpolate(position);
        SetSHCoefficients(sh, block);
        return sh;
    }
};

}  // namespace vq
