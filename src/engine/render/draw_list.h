#pragma once

#include <vector>

#include "engine/render/draw_call.h"
#include "engine/render/property_block.h"
#include "engine/render/render_state.h"

namespace vq {

class Shader;
class ShadowMap;

/// From `first` to `last`, both included.
struct QueueRange {
    RenderQueue first = RenderQueue::Opaque;
    RenderQueue last = RenderQueue::Overlay;

    bool Contains(RenderQueue queue) const { return first <= queue && queue <= last; }
};

inline constexpr QueueRange kOpaqueQueues{RenderQueue::Opaque, RenderQueue::Opaque};
inline constexpr QueueRange kTransparentQueues{RenderQueue::Water, RenderQueue::Overlay};

/// The draws of one view. It keeps its memory from frame to frame.
class DrawList {
public:
    /// Copies the call's instances, so the caller may reuse their memory.
    void Add(const DrawCall& call);
    void Clear();

    /// By queue; opaques from the front, so that hidden pixels are not shaded, and the others from the back.
    void Sort(Vec3 eye);

    /// Draws the calls in `queues` whose shader has a pass with this tag, of `only` that shader if one is given.
    void Draw(std::string_view tag, QueueRange queues, const ShadowMap* shadows = nullptr,
              const Shader* only = nullptr) const;
    /// The shaders of the calls in `queues`, each once, in the order they are first drawn.
    void ShadersIn(QueueRange queues, std::vector<const Shader*>& shaders) const;
    bool HasPass(std::string_view tag) const;
    /// Whether drawing that pass would sample the texture of this name.
    bool Reads(std::string_view tag, QueueRange queues, const ShadowMap* shadows, PropertyId texture) const;
    /// What the list costs above all else. Indirect draws count as one instance.
    size_t TriangleCount() const;
    /// The tight box around every vertex, in the space that `fromWorld` leads to. Skinned meshes count as at rest.
    Bounds VertexBounds(const Mat4& fromWorld) const;

private:
    struct Entry {
        DrawCall call;
        size_t firstInstance = 0;
    };

    struct SortKey {
        RenderQueue queue;
        float depth;
        size_t entry;

        auto operator<=>(const SortKey&) const = default;
    };

    template <class Visit>
    void ForEach(std::string_view tag, QueueRange queues, const ShadowMap* shadows, Visit visit) const;

    std::vector<Entry> entries_;
    std::vector<Instance> instances_;
    std::vector<SortKey> order_;
};

}  // namespace vq
