#pragma once

namespace vq {

/// Makes every component type and asset kind known to content. Each folder lists its own in its `types.cpp`.
void RegisterAllTypes();

}  // namespace vq
