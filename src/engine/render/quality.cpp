/*
 * Keeps the shared quality level inside the list and the render scale between 0.1 and 2.
 */
#include "engine/render/quality.h"

#include "base/error.h"
#include "engine/math/scalar.h"

namespace vq {

void Quality::SetLevels(std::vector<QualityLevel> levels) {
    if (levels.empty()) throw InputError("rendering needs at least one quality level");
    levels_ = std::move(levels);
    // With only two levels, the default of 2 is clamped to 1.
    SetLevel(kDefaultLevel);
}

void Quality::SetLevel(int level) {
    level_ = std::clamp(level, 0, LevelCount() - 1);
}

void Quality::SetRenderScale(float scale) {
    // NaN fails every ordered comparison, so it is caught before clamping.
    renderScale_ = std::isnan(scale) ? 1 : Clamp(scale, 0.1f, 2);
}

}  // namespace vq
