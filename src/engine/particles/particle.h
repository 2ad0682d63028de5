#pragma once

#include "base/fields.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace vq {

class Random;

/// Position and velocity are in the emitter's `space`.
struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    float age = 0;       ///< Seconds.
    float lifetime = 1;  ///< Seconds.
    float startSize = 1;
    float rotation = 0;  ///< Degrees, clockwise.
    float spin = 0;      ///< Degrees per second.
    Color startColor;

    /// From 0 at birth to 1 at death.
    float Progress() const { return age / lifetime; }
};

/// Where particles are born and which way they leave, in the emitter's frame.
struct EmitterShape {
    enum class Kind {
        Sphere,  ///< Anywhere inside, outward.
        Cone,    ///< On a level disc, upward within `angle`.
        Box,     ///< Anywhere inside, upward.
    };

    Kind kind = Kind::Cone;
    float radius = 0;
    float angle = 25;  ///< Degrees between a cone's axis and its side.
    Vec3 size{1};      ///< Of a box.
    RECORD(EmitterShape, kind, radius, angle, size);

    Ray Pick(Random& random) const;
};

/// Cuts a texture into frames that each particle plays through during its life.
struct TextureSheet {
    Int2 tiles{1};  ///< Across and down.
    float cycles = 1;
    std::optional<int> row;  ///< Play this row alone.
    RECORD(TextureSheet, tiles, cycles, row);

    /// The texture coordinates of the frame shown at `progress` through a life.
    Rect FrameAt(float progress) const;
};

}  // namespace vq
