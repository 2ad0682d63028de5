#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace vq::art {

/// The smooth curve through evenly spaced keys, at `t` from 0 to 1. A looped curve returns to its
/// first key at 1 and repeats. No keys give zero.
template <class T>
T SampleKeys(const std::vector<T>& keys, float t, bool looped = false) {
    const int count = int(keys.size());
    if (count < 2) return count ? keys[0] : T(0);
    const float place = looped ? (t - std::floor(t)) * float(count) : std::clamp(t, 0.f, 1.f) * float(count - 1);
    const int span = std::min(int(place), looped ? count - 1 : count - 2);
    const auto key = [&](int i) -> T {
        if (looped) return keys[(i + count) % count];
        if (i < 0) return 2.f * keys[0] - keys[1];
        return i < count ? keys[i] : 2.f * keys[count - 1] - keys[count - 2];
    };
    const T a = key(span - 1), b = key(span), c = key(span + 1), d = key(span + 2);
    const float u = place - float(span);
    return b + 0.5f * u * (c - a + u * (2.f * a - 5.f * b + 4.f * c - d + u * (3.f * (b - c) + d - a)));
}

}  // namespace vq::art
