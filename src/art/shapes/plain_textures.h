#pragma once

#include "base/fields.h"
#include "engine/render/texture.h"

namespace vq::art {

/// A round spot that fades out to its edge: glows, sparks, smoke.
struct SoftDotTexture {
    int size = 64;
    float hardness = 0;  ///< Share of the radius that is solid.
    Color color;
    RECORD(SoftDotTexture, size, hardness, color);

    std::shared_ptr<Texture> Build() const;
};

/// A white star with one point upward.
struct StarTexture {
    int size = 64;
    int points = 5;
    float waist = 0.45f;  ///< Radius between the points, as a share of theirs.
    RECORD(StarTexture, size, points, waist);

    std::shared_ptr<Texture> Build() const;
};

/// A white heart.
struct HeartTexture {
    int size = 64;
    RECORD(HeartTexture, size);

    std::shared_ptr<Texture> Build() const;
};

/// Cloudy noise between two colours, which tiles.
struct NoiseTexture {
    int size = 128;
    int cells = 8;  ///< Blobs across, in the coarsest octave.
    int octaves = 3;
    int seed = 0;
    Color low = kBlack;
    Color high = kWhite;
    RECORD(NoiseTexture, size, cells, octaves, seed, low, high);

    std::shared_ptr<Texture> Build() const;
};

/// Evenly spaced colours, from the bottom up or from left to right.
struct GradientTexture {
    std::vector<Color> colors{kBlack, kWhite};
    bool horizontal = false;
    RECORD(GradientTexture, colors, horizontal);

    std::shared_ptr<Texture> Build() const;
};

}  // namespace vq::art
