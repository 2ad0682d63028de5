/*
 * Picks one material of a renderer, once, and applies colours to it. Colours go into the
 * renderer's property block at `index`, while a number is written into the material itself.
 */
#include "game/economy/garage/mat_color.h"

#include "base/log.h"
#include "game/economy/garage/light_probe_utility.h"

namespace vq {

void MatColor::SetUp() {
    if (std::exchange(awk, true)) return;
    curr = GetComponent<Renderer>();
    if (!curr || curr->materials.empty()) return;
    const auto& all = curr->materials;
    if (all.size() > 1) {
        if (mm == "paint") mm = "body";
        // A path that ends in `mm` is preferred; failing that, the last one that contains it. With
        // "body_a" and "body_b", neither ends in "body", so "body_b" is taken.
        const auto ending =
            std::ranges::find_if(all, [&](auto& one) { return ToLower(one->assetPath).ends_with(ToLower(mm)); });
        const auto holding = std::find_if(
            all.rbegin(), all.rend(), [&](auto& one) { return ToLower(one->assetPath).find(mm) != std::string::npos; });
        if (ending != all.end()) mat = *ending;
        if (!mat && holding != all.rend()) mat = *holding;
    }
    // A material that is not the renderer's own gives way to the first, for which `index` is still
    // 0.
    if (const auto found = std::ranges::find(all, mat); found != all.end()) {
        index = int(found - all.begin());
        Log::Info("found index{} {}", index, mat->assetPath);
    } else {
        mat = all[0];
    }
}

void MatColor::Set(std::string_view slot, Color color) {
    if (slot == c) Set(color);
}

void MatColor::Set(Color color) {
    SetUp();
    currcolor = color;
    if (!mat) return;
    if (isfloat) {
        mat->Set(target, color.r);
    } else {
        SetColor(target, color);
    }
}

void MatColor::SetColor(PropertyId property, Color color) {
    if (curr) curr->Properties(index).Set(property, color);
}

void MatColor::SetDefault() {
    SetUp();
    // A number is kept in red, where `Set` reads it.
    if (mat) currcolor = isfloat ? Color{mat->GetFloat(target), 0, 0} : mat->GetColor(target);
}

void MatColor::SetSH(const SphericalHarmonics& lighting) {
    if (curr) LightProbeUtility::SetSHCoefficients(lighting, curr->Properties(index));
}

}  // namespace vq
