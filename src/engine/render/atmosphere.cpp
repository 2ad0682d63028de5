/*
 * Keeps the enabled atmospheres in the order of enabling and writes one's values to the shader
 * globals. When the last is disabled, the one enabled before it takes over.
 */
#include "engine/render/atmosphere.h"

#include "engine/render/property_block.h"

namespace vq {
namespace {

std::vector<Atmosphere*> enabledAtmospheres;

}  // namespace

void Atmosphere::OnEnable() {
    enabledAtmospheres.push_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(enabledAtmospheres, this);
}

Atmosphere& Atmosphere::Current() {
    static Atmosphere clearDay;
    return enabledAtmospheres.empty() ? clearDay : *enabledAtmospheres.back();
}

void Atmosphere::Publish(Vec3 sunDirection, Color sunColor) const {
    PropertyBlock& globals = ShaderGlobals();
    globals.Set("_SunDirection", sunDirection);
    globals.Set("_SunColor", sunColor);
    globals.Set("_SkyColor", skyColor * ambientIntensity);
    globals.Set("_GroundColor", groundColor * ambientIntensity);
    globals.Set("_ReflectionIntensity", reflectionIntensity);
    globals.Set("_FogColor", fogColor);
    // Holds a slope and an offset, so that distance * x + y runs from 0 at `fogStart` to 1 at
    // `fogEnd`: for 60 and 900 they are 1/840 and -60/840. The lower bound prevents a division by
    // zero.
    globals.Set("_FogRamp", fog ? Vec2(1, -fogStart) / std::max(fogEnd - fogStart, 0.01f) : Vec2(0));
    globals.Remove("_PointLight");
}

}  // namespace vq
