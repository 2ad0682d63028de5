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
    std::vector<uint8_t> heights;  ///< What `height` holds.
    int poscount = 0;              ///< How many instances it has.
    int divcount = 0;              ///< Samples of `height` along x.
    int rowcount = 0;              ///< And along z.
};

/// "Render data": a render set, which is all the instances of one mesh and material.
struct rendData {
    std::shared_ptr<Mesh> m;
    std::shared_ptr<Material> mat;
    float DispSize = 1;      ///< Metres from a displacement point within which the instances bend.
    bool billboard = false;  ///< Replaces `m` with one triangle.
    /// Drawn in place of `m` for the instances beyond `farFrom`, where more blades would cover the same few pixels:
    /// fewer and wider ones. None draws every instance with `m`.
    std::shared_ptr<Mesh> far;
    float farFrom = 0;  ///< Metres, at a LOD bias of 1; each instance moves to `far` within a tenth of it either way.
    RECORD(rendData, m, mat, DispSize, billboard, far, farFrom);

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
    /// The visible instances that `far` draws, and what draws them.
    std::shared_ptr<GpuBuffer> farBuffer;
    std::shared_ptr<GpuBuffer> farArgsBuffer;
    std::shared_ptr<PropertyBlock> farProperties;
};

}  // namespace vq
