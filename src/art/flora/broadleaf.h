#pragma once

#include "art/flora/foliage_mesh.h"

namespace vq::art {

/// A tree whose crown is a cloud of leafy puffs, each on a branch of its own. Without a trunk it is a bush.
struct Broadleaf : PropGenerator {
    float trunkRadius = 0.45f;
    float crownHeight = 7;   ///< Of the crown's centre.
    Vec2 crown{4.5f, 3.5f};  ///< Its radius across and up.
    int puffs = 10;
    int tufts = 6;  ///< Smaller cards round each puff, seen from close by.
    bool petals = false;
    Color bark = Color::Hex(0x8f6b4f);
    Color low = Color::Hex(0x3f8f4c);  ///< The leaves underneath, and on top.
    Color high = Color::Hex(0x9bd457);
    int flowers = 0;  ///< On each puff.
    Color flower;
    RECORD(Broadleaf, trunkRadius, crownHeight, crown, puffs, tufts, petals, bark, low, high, flowers, flower);

    std::shared_ptr<TerrainProp> Build() const;
};

}  // namespace vq::art
