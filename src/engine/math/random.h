#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/vector.h"

namespace vq {

/// A small generator (PCG) that gives the same numbers for the same seed everywhere.
class Random {
public:
    explicit Random(uint64_t seed);
    /// The game's one generator. The engine seeds it.
    static Random& Shared();

    uint32_t Bits();
    /// From 0 to 1, both included.
    float Value();
    /// `top` is excluded; an empty range gives `least`.
    int Range(int least, int top);
    /// `most` is included.
    float Range(float least, float most);
    bool Chance(float probability) { return Value() < probability; }
    /// One element of a list that is not empty.
    decltype(auto) Pick(auto& list) { return list[Range(0, int(std::size(list)))]; }

    Vec2 InUnitCircle();
    Vec3 InUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t state_;
};

}  // namespace vq
