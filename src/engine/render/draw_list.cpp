/*
 * Gathers the draws of one view, orders them and hands them to Graphics. Calls are added, then
 * sorted once, and then drawn or questioned through ForEach, which picks them by queue and shader
 * pass. Sorting moves small keys that point into the entries, not the entries themselves.
 */
#include "engine/render/draw_list.h"

#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/shadow_map.h"

namespace vq {

void DrawList::Add(const DrawCall& call) {
    // Records where this call's instances start in the shared array. An index stays right when the
    // array grows and moves, as a pointer would not.
    entries_.push_back({call, instances_.size()});
    instances_.insert(instances_.end(), call.instances.begin(), call.instances.end());
}

void DrawList::Clear() {
    entries_.clear();
    instances_.clear();
    order_.clear();
}

void DrawList::Sort(Vec3 eye) {
    order_.clear();
    for (size_t index = 0; index < entries_.size(); ++index) {
        DrawCall& call = entries_[index].call;
        // The spans are pointed at the list's own copies only now that the array has stopped
        // growing. Until then they still refer to the caller's memory.
        call.instances = std::span(instances_).subspan(entries_[index].firstInstance, call.instances.size());
        const RenderQueue queue = call.material->Queue();
        const float distance = LengthSquared(call.bounds.Center() - eye);
        // A body that has left the world can be at no distance at all, which would break the ordering.
        const float depth = std::isnan(distance) ? 0 : distance;
        // Keys sort ascending, so opaques at squared distances 4 and 9 come nearest first, while
        // for other queues -9 comes before -4 and the farthest is first. Equal depths fall back to
        // the order of adding.
        order_.push_back({queue, queue == RenderQueue::Opaque ? depth : -depth, index});
    }
    std::sort(order_.begin(), order_.end());
}

template <class Visit>
void DrawList::ForEach(std::string_view tag, QueueRange queues, const ShadowMap* shadows, Visit visit) const {
    // Walks the sorted keys, so calls added since the last Sort are not visited.
    for (const SortKey& key : order_) {
        if (!queues.Contains(key.queue)) continue;
        const DrawCall& call = entries_[key.entry].call;
        const int pass = call.material->shader->FindPass(tag);
        if (pass >= 0)
            visit(call, pass, shadows && call.receiveShadows ? shadows->PropertiesWithin(call.bounds) : nullptr);
    }
}

void DrawList::Draw(std::string_view tag, QueueRange queues, const ShadowMap* shadows, const Shader* only) const {
    if (!only) return ForEach(tag, queues, shadows, Graphics::Draw);
    ForEach(tag, queues, shadows, [&](const DrawCall& call, int pass, const PropertyBlock* shadowProperties) {
        if (call.material->shader.get() == only) Graphics::Draw(call, pass, shadowProperties);
    });
}

void DrawList::ShadersIn(QueueRange queues, std::vector<const Shader*>& shaders) const {
    shaders.clear();
    for (const SortKey& key : order_) {
        const Shader* shader = entries_[key.entry].call.material->shader.get();
        // A linear search keeps first-drawn order.
        if (queues.Contains(key.queue) && std::ranges::find(shaders, shader) == shaders.end())
            shaders.push_back(shader);
    }
}

// Looks at the entries in any queue, and works before Sort too.
bool DrawList::HasPass(std::string_view tag) const {
    return std::ranges::any_of(entries_,
                               [&](const Entry& entry) { return entry.call.material->shader->FindPass(tag) >= 0; });
}

bool DrawList::Reads(std::string_view tag, QueueRange queues, const ShadowMap* shadows, PropertyId texture) const {
    bool reads = false;
    ForEach(tag, queues, shadows, [&](const DrawCall& call, int pass, const PropertyBlock* shadowProperties) {
        // Once one draw reads the texture, the rest are visited without being asked.
        reads = reads || Graphics::Reads(call, pass, shadowProperties, texture);
    });
    return reads;
}

size_t DrawList::TriangleCount() const {
    size_t count = 0;
    // 36 indices make 12 triangles, and 5 instances make that 60. A call without instances counts
    // once.
    for (const auto& [call, firstInstance] : entries_)
        count += call.mesh->Data().SubmeshAt(call.submesh).indexCount / 3 * std::max<size_t>(call.instances.size(), 1);
    return count;
}

Bounds DrawList::VertexBounds(const Mat4& fromWorld) const {
    Bounds bounds;
    for (const Entry& entry : entries_) {
        // Combined once per call, so each vertex costs a single transform.
        const Mat4 fromMesh = fromWorld * entry.call.model;
        for (const Vec3 position : entry.call.mesh->Data().positions)
            bounds.Enclose(TransformPoint(fromMesh, position));
    }
    return bounds;
}

}  // namespace vq
