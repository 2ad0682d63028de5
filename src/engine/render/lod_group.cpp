/*
 * Picks one level per group for a view and records the choice as flags on the renderers. SelectAll
 * walks a shared list of enabled groups, which a group leaves, clearing its flags, when disabled.
 * The flags hold for the last view selected, so selection must come before that view's draws are
 * collected.
 */
#include "engine/render/lod_group.h"

namespace vq {
namespace {

std::vector<LodGroup*> enabledGroups;

float LargestOf(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

}  // namespace

void LodGroup::OnEnable() {
    enabledGroups.push_back(this);
}

void LodGroup::OnDisable() {
    std::erase(enabledGroups, this);
    for (const Level& level : levels) Hide(level, false);
}

void LodGroup::SelectAll(const View& view) {
    for (LodGroup* group : enabledGroups) group->Select(view);
}

void LodGroup::Select(const View& view) {
    if (size == 0) RecalculateBounds();
    const float height = view.ScreenHeightOf(Object().PointToWorld(center), size * LargestOf(Object().Scale()));
    // A renderer may serve several levels, so the chosen one is shown after all are hidden.
    for (const Level& level : levels) Hide(level, true);
    // With levels at 0.5 and 0.2, a height of 0.3 passes over the first and takes the second.
    const auto chosen = std::ranges::find_if(levels, [&](const Level& level) { return level.screenHeight <= height; });
    if (chosen != levels.end()) Hide(*chosen, false);
}

void LodGroup::RecalculateBounds() {
    Bounds bounds;
    for (const Level& level : levels) {
        for (const Renderer* renderer : level.renderers) {
            if (renderer) bounds.Enclose(renderer->WorldBounds());
        }
    }
    const float scale = LargestOf(Object().Scale());
    if (bounds.IsEmpty() || scale == 0) return;
    center = Object().PointToLocal(bounds.Center());
    // Dividing by the scale undoes the multiplication in Select: a world size of 6 at scale 3 is
    // kept as 2.
    size = LargestOf(bounds.Size()) / scale;
}

void LodGroup::Hide(const Level& level, bool hidden) {
    for (Renderer* renderer : level.renderers) {
        if (renderer) renderer->hiddenByLod_ = hidden;
    }
}

}  // namespace vq
