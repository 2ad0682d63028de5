#pragma once

namespace vq {

/// The index of the scene that a sign-in leads to.
inline constexpr int kGameScene = 1;

}  // namespace vq
