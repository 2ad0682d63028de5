#pragma once

#include "engine/render/gpu_buffer.h"
#include "engine/render/renderer.h"

namespace vq {

/// A draw without a renderer. It lasts for one frame, for every camera and for the shadows.
struct QueuedDraw {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Bounds bounds;                           ///< In the world.
    std::shared_ptr<GpuBuffer> arguments{};  ///< A `DrawArguments` record makes it an indirect, instanced draw.
    std::shared_ptr<PropertyBlock> properties{};
    Mat4 model{1};
    int submesh = 0;
    ShadowCasting castShadows = ShadowCasting::On;
    bool receiveShadows = true;
    Layer layer{};

    void Submit(const View& view, DrawList& list) const;
};

}  // namespace vq
