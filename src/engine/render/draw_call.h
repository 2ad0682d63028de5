#pragma once

#include <span>

#include "engine/math/bounds.h"
#include "engine/math/color.h"

namespace vq {

class GpuBuffer;
class Material;
class Mesh;
class PropertyBlock;

/// One copy in an instanced draw.
struct Instance {
    Instance(const Mat4& placement, const Color& tint = kWhite) : rows(glm::transpose(placement)), tint(tint) {}

    glm::mat3x4 rows;
    Color tint;
};

/// One submesh with one material. It owns nothing: all that it points at must last until it has been drawn.
struct DrawCall {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    int submesh = 0;
    Mat4 model{1};
    Bounds bounds{};  ///< In the world; for sorting, and for telling whether shadows can reach it.

    const PropertyBlock* properties = nullptr;  ///< Over the material's values.
    const PropertyBlock* overrides = nullptr;   ///< Over those in turn.
    std::span<const Vec4> bones{};              ///< Three rows for each, from the mesh into the world.
    std::span<const Instance> instances{};      ///< In place of `model`.
    const GpuBuffer* arguments = nullptr;       ///< A `DrawArguments` record that gives the counts.
    bool receiveShadows = true;
};

}  // namespace vq
