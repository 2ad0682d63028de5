#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace vq {

/// One-pixel lines in the world, drawn at once and over everything, for debugging. Use it in a camera's hook.
class ImmediateLines {
public:
    void Add(Vec3 from, Vec3 to, Color color);
    /// Draws the lines with the current target and view, and forgets them.
    void Flush();

private:
    Mesh mesh_;
    std::optional<Material> material_;
};

}  // namespace vq
