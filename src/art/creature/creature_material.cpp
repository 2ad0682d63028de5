/*
 * Turns a creature's colour settings into a material, resampling a ramp of whatever length to the
 * fixed number of stops that the shader takes.
 */
#include "art/creature/creature_material.h"

#include "art/creature/parts/shape.h"
#include "art/creature/spline_keys.h"
#include "base/enum_names.h"

namespace vq::art {

std::shared_ptr<Material> CreatureMaterial::Build() const {
    constexpr int kRampStops = 9;  // As the shader declares them.
    std::vector<Vec4> keys, stops;
    for (const Color color : ramp) keys.push_back(color.Rgba());
    // A smooth curve can swing past its keys, so the stops are clamped to the range of a colour.
    for (int stop = 0; stop < kRampStops; ++stop)
        stops.push_back(glm::clamp(SampleKeys(keys, Spread(stop, kRampStops)), 0.f, 1.f));

    auto material = std::make_shared<Material>("creature");
    material->Set("_Ramp", stops);
    material->Set("_Mark", mark);
    // `thin` goes in as 1 or 0.
    material->Set("_Finish", Vec3(gloss, glow, thin));
    if (pattern != Pattern::None) {
        material->Set("_Pattern", patternColor);
        material->SetKeyword(fmt::format("_{}", NameOf(pattern)), true);
    }
    if (thin) material->cull = CullMode::Off;
    return material;
}

}  // namespace vq::art
