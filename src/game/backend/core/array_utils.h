#pragma once

#include <utility>
#include <vector>

#include "engine/math/random.h"

namespace vq::ArrayUtils {

template <class T>
void Swap(std::vector<T>& list, int i, int j) {
    std::swap(list.at(i), list.at(j));
}

/// Swaps the first element with ever earlier ones. That mixes a list well enough for colours, though not evenly.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int count = int(list.size()); count > 0; --count) Swap(list, 0, Random::Shared().Range(0, count));
}

}  // namespace vq::ArrayUtils
