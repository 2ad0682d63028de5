#pragma once

#include "engine/render/gpu_buffer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace vq {

struct rendData;

/// "Render cell": the instances of one scatter area, as a list of positions or as a map of heights to place them on.
struct RendCell {
    Bounds bdn;                   ///< The box around them.
    const rendData* r = nullptr;  ///< Its render set, for as long as the renderer lasts.
    std::vector<Vec3> posses;     ///< Positions in the world.
    std::shared_ptr<Texture> height;
    int poscount = 0;  ///< How many instances it has.
    int divcount = 0;  ///< Samples of `height` along x.
    int rowcount = 0;  ///< And along z.
};

/// "Render data": a render set, which is all the instances of one mesh and material.
struct rendData {
    std::shared_ptr<Mesh> m;
    std::shared_ptr<Material> mat;
    float DispSize = 1;      ///< Metres from a displacement point within which the instances bend.
    bool billboard = false;  ///< Replaces `m` with one triangle.
    RECORD(rendData, m, mat, DispSize, billboard);

    int index = 0;
    int instanceCount = 0;
    std::vector<std::shared_ptr<const RendCell>> cells;  ///< In the order of their slots in the buffers.
    std::shared_ptr<PropertyBlock> materialProperties;
    std::shared_ptr<GpuBuffer> allInstancesPosWSBuffer;  ///< Positions in the world.
    std::shared_ptr<GpuBuffer> visibleBuffer;
    std::shared_ptr<GpuBuffer> displaceBuffer;  ///< How far each instance leans along x and z.
    std::shared_ptr<GpuBuffer> argsBuffer;
    /// The visible instances near enough to cast a shadow, which are far fewer, and what draws them.
    std::shared_ptr<GpuBuffer> shadowBuffer;
    std::shared_ptr<GpuBuffer> shadowArgsBuffer;
    std::shared_ptr<PropertyBlock> shadowProperties;
};

}  // namespace vq
