#pragma once

#include "engine/render/material.h"

namespace vq::art {

/// Generates the colours of a creature's part: a coat, a hair colour, a cloth.
struct CreatureMaterial {
    enum class Pattern { None, Dapples, Patches, Stripes, Cracks, Stars };

    std::vector<Color> ramp{kWhite};  ///< What a shape's `tone` picks from, evenly spaced.
    Color mark = kClear;              ///< Of markings and trim; its alpha is their strength.
    Pattern pattern = Pattern::None;  ///< Cracks and stars glow.
    Color patternColor = kWhite;
    float gloss = 0.06f;  ///< Strength of the sun's highlight.
    float glow = 0;       ///< Share of the colour that needs no light.
    bool thin = false;    ///< Seen from both sides, and lit through, as feathers are.
    RECORD(CreatureMaterial, ramp, mark, pattern, patternColor, gloss, glow, thin);

    std::shared_ptr<Material> Build() const;
};

}  // namespace vq::art
