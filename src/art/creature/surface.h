#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/error.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace vq::art {

class Creature;

/// Every mesh of a creature comes in so many levels of detail; 0 is the finest.
constexpr int kDetailLevels = 3;

enum class Side { Right, Left };
constexpr Side kSides[] = {Side::Right, Side::Left};

/// Carries a point or direction of the right half over to the given side.
inline Vec3 OnSide(Vec3 v, Side side) {
    return side == Side::Right ? v : Vec3(-v.x, v.y, v.z);
}

/// The four bones that move a point most.
struct Skin {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};

    static Skin Of(int bone) { return {{bone}, {1}}; }
    static Skin Mix(const Skin& a, const Skin& b, float t);
    /// Adds to the bone's weight, dropping the weakest bone if there are five.
    void Add(int bone, float weight);
    void Normalize();
};

/// A vertex as the "creature" shader reads it: part of its colour is fixed and part comes from the
/// material, so that one mesh wears many coats.
struct SurfacePoint {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec3 color{1};      ///< Fixed colour; on a dyed point, its shading.
    float dye = 1;      ///< 1 takes the material's colours, 0 ignores them.
    float tone = 0.5f;  ///< Place on the material's ramp.
    float mark = -1;    ///< Positive inside a patch of the material's mark colour.
    Skin skin;
};

/// Skinned triangles under construction.
struct Surface {
    using Triangle = std::array<uint32_t, 3>;
    std::vector<SurfacePoint> points;
    std::vector<Triangle> triangles;

    /// Joins all the points, taken as rows of `columns`, into a sheet; `closed` rolls it into a
    /// tube. It faces along (direction of a row) x (direction from row to row).
    void StitchRows(int columns, bool closed);
    /// Gives each point the mean normal of its triangles.
    void SmoothNormals();
    void Append(const Surface& other);
    /// Adds the left half.
    void Mirror(const Creature& creature);
};

}  // namespace vq::art
