#pragma once

#include "engine/math/rect.h"

namespace vq {

/// Room kept free inside a rectangle. Content writes one number, `[sides, topAndBottom]` or
/// `[left, top, right, bottom]`.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Within(const Rect& outer) const { return {outer.min + Vec2(left, bottom), outer.max - Vec2(right, top)}; }
};

inline void ReadInsets(Insets& value, const Json& source, Reader&) {
    Vec4 sides(0);
    const bool pairs = source.IsList() && source.AsList().size() == 2;
    ReadNumbers({&sides.x, pairs ? 2u : 4u}, source);
    value = {sides.x, sides.y, pairs ? sides.x : sides.z, pairs ? sides.y : sides.w};
}

template <>
struct Describe<Insets> : DescribeLeaf<Insets, ReadInsets> {};

}  // namespace vq
