#pragma once

#include "art/creature/surface.h"

namespace vq::art {

/// The creature's skin, painted and weighted, at each of its levels of detail.
std::array<Surface, kDetailLevels> BuildBodySurfaces(const Creature& creature);

}  // namespace vq::art
