#pragma once

#include <vector>

#include "base/standard_types.h"

namespace vq {

/// A Hermite curve through keys, which holds its end values. An empty one is 0 everywhere.
///
/// Content writes a number for a constant, or a list of keys: `[time, value]` for straight lines to its neighbours,
/// `[time, value, slope]`, or `[time, value, slope in, slope out]`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    static Curve Linear(float fromTime, float from, float toTime, float to);

    float Evaluate(float time) const;
    /// Replaces a key at the same time.
    void AddKey(Key key);
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

void ReadCurve(Curve& value, const Json& source, Reader&);
template <>
struct Describe<Curve> : DescribeLeaf<Curve, ReadCurve> {};

}  // namespace vq
