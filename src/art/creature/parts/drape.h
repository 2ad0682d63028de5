#pragma once

#include "art/creature/parts/shape.h"

namespace vq::art {

/// A sheet wrapped over the body round an axis that runs inside it: blankets, saddles, plates, masks.
struct Drape : Shape {
    Vec3 from{0};
    Vec3 to{0};
    Vec3 top = kUp;           ///< From the axis to the middle of the sheet.
    std::vector<float> arc;   ///< Degrees that it reaches round to each side, from end to end.
    std::vector<float> lift;  ///< Height above the skin along its middle, from end to end.
    float hem = 0.012f;       ///< Height above the skin at its sides.
    float trim = 0;           ///< Width of a border in the material's mark colour.
    int plates = 1;           ///< Repeats the sheet along the axis, like scales.
    int rows = 6;
    int columns = 10;
    RECORD(Drape, from, to, top, arc, lift, hem, trim, plates, rows, columns);

    Surface Build(const Creature& creature, int level) const;
};

}  // namespace vq::art
