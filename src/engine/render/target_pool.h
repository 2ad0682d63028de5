#pragma once

#include <vector>

#include "engine/render/property_block.h"
#include "engine/render/render_target.h"

namespace vq {

/// Lends out targets by name for the length of a camera's render, and keeps their memory for the next.
class TargetPool {
public:
    /// A target of this shape with any contents, which shaders see as the global texture `name` until its release.
    RenderTarget& Take(PropertyId name, const TargetShape& shape);
    /// The target lent under this name, or null.
    RenderTarget* Find(PropertyId name);
    /// Does nothing when no target has that name.
    void Release(PropertyId name);

    /// Takes back what is still out, and frees what has lain idle for a while.
    void EndFrame();

private:
    struct Entry {
        std::shared_ptr<RenderTarget> target;
        std::optional<PropertyId> name;  ///< None while it is free.
        int idleFrames = 0;
    };

    std::vector<Entry> entries_;
};

}  // namespace vq
