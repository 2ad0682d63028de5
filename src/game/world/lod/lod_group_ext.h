#pragma once

#include "engine/render/camera.h"
#include "engine/render/lod_group.h"

namespace vq {

/// Questions about levels of detail.
struct LODGroupExt {
    /// The level that the camera, by default the main one, would show; the last when it would show none.
    static int GetVisibleLOD(const LodGroup& lodGroup, const Camera* camera = nullptr);
    static int GetMaxLOD(const LodGroup& lodGroup) { return int(lodGroup.levels.size()) - 1; }

    /// The first level of the nearest group above the object that lists its renderer, or -1.
    static int GetLODid(const SceneObject& GO);
    /// That group, or null.
    static LodGroup* GetParentLODGroupComponent(const SceneObject& GO);
    static SceneObject* GetParentLODGroupObject(const SceneObject& GO);

    /// As a share of the screen's height.
    static float GetRelativeHeight(const LodGroup& lodGroup, const Camera& camera);
    static float DistanceToRelativeHeight(const Camera& camera, float distance, float size);
    static float GetWorldSpaceSize(const LodGroup& lodGroup) {
        return GetWorldSpaceScale(lodGroup.Object()) * lodGroup.size;
    }
    /// The largest of its three.
    static float GetWorldSpaceScale(const SceneObject& t);
};

}  // namespace vq
