/*
 * Lends render targets by name, reusing a free one of equal shape before making another, and
 * publishes each as a shader global while it is out.
 */
#include "engine/render/target_pool.h"

namespace vq {
namespace {

constexpr int kMostIdleFrames = 300;

}  // namespace

RenderTarget& TargetPool::Take(PropertyId name, const TargetShape& shape) {
    // Freeing the name first keeps it on at most one entry, and lets its old target be found again
    // below if the shape matches.
    Release(name);
    auto entry = std::ranges::find_if(entries_, [&](const Entry& e) { return !e.name && e.target->Shape() == shape; });
    if (entry == entries_.end()) entry = entries_.insert(entries_.end(), {std::make_shared<RenderTarget>(shape), {}});
    entry->name = name;
    entry->idleFrames = 0;
    RenderTarget& target = *entry->target;
    ShaderGlobals().Set(name, shape.color ? target.ColorTexture() : target.DepthTexture());
    return target;
}

RenderTarget* TargetPool::Find(PropertyId name) {
    const auto entry = std::ranges::find_if(entries_, [&](const Entry& e) { return e.name == name; });
    return entry == entries_.end() ? nullptr : entry->target.get();
}

void TargetPool::Release(PropertyId name) {
    for (Entry& entry : entries_) {
        if (entry.name != name) continue;
        entry.name.reset();
        ShaderGlobals().Remove(name);
    }
}

void TargetPool::EndFrame() {
    for (Entry& entry : entries_) {
        if (entry.name) Release(*entry.name);
        ++entry.idleFrames;
    }
    // Take sets the count to 0 and each frame's end adds 1, so a target goes at the 301st end
    // without another Take.
    std::erase_if(entries_, [](const Entry& entry) { return entry.idleFrames > kMostIdleFrames; });
}

}  // namespace vq
