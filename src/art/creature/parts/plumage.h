#pragma once

#include "art/creature/parts/shape.h"

// What covers a wing. Places on it are given as `span`, 0 at the first rib and 1 at the last, and
// `reach`, 0 at the leading edge and 1 at the ribs' tips.
namespace vq::art {

/// A row of overlapping feathers.
struct FeatherRow : Shape {
    int count = 12;
    Vec2 span{0, 1};
    std::vector<float> reach{1};  ///< Of the tips, along the row.
    float width = 0.08f;          ///< Half a feather's.
    float height = 0;             ///< Above the wing's plane; rows that lie on top need more.
    float pointed = 0;            ///< 0 for round tips, 1 for flames.
    float toneDrift = 0;          ///< Added to the tone along the row.
    RECORD(FeatherRow, count, span, reach, width, height, pointed, toneDrift);

    Surface Build(const Creature& creature, int level) const;
};

/// A sheet of skin stretched between ribs.
struct Membrane : Shape {
    Vec2 span{0, 1};
    std::vector<float> reach{1};
    float scallop = 0;  ///< Share of the reach that is bitten out between ribs.
    float border = 0;   ///< Share of the reach that has the material's mark colour.
    float veins = 0;    ///< Width of marked lines along every other column, 0 to 1.
    int columns = 16;
    RECORD(Membrane, span, reach, scallop, border, veins, columns);

    Surface Build(const Creature& creature, int level) const;
};

}  // namespace vq::art
