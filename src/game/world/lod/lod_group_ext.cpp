/*
 * Rates a group by the share of the screen's height that it fills and picks the level to show from
 * that. The share follows from the group's size in the world and its distance to the camera,
 * divided by the quality setting's bias. Separately, a search finds the level that lists an
 * object's renderer, and both parent lookups give null where that search fails.
 */
#include "game/world/lod/lod_group_ext.h"

#include "engine/render/quality.h"
#include "engine/render/renderer.h"

namespace vq {

int LODGroupExt::GetVisibleLOD(const LodGroup& lodGroup, const Camera* camera) {
    const float height = GetRelativeHeight(lodGroup, camera ? *camera : *Camera::Main());
    const auto shown =
        std::ranges::find_if(lodGroup.levels, [&](const auto& level) { return level.screenHeight <= height; });
    // Without a match `shown` is the end, so 3 levels give min(3, 2) = 2. A group without levels
    // gives -1.
    return std::min(int(shown - lodGroup.levels.begin()), GetMaxLOD(lodGroup));
}

int LODGroupExt::GetLODid(const SceneObject& GO) {
    const LodGroup* group = GO.GetInParents<LodGroup>();
    Renderer* renderer = GO.GetComponent<Renderer>();
    for (int level = 0; group && renderer && level <= GetMaxLOD(*group); ++level) {
        if (std::ranges::count(group->levels[level].renderers, renderer, &Ref<Renderer>::Get) > 0) return level;
    }
    return -1;
}

LodGroup* LODGroupExt::GetParentLODGroupComponent(const SceneObject& GO) {
    return GetLODid(GO) < 0 ? nullptr : GO.GetInParents<LodGroup>();
}

SceneObject* LODGroupExt::GetParentLODGroupObject(const SceneObject& GO) {
    const LodGroup* group = GetParentLODGroupComponent(GO);
    return group ? &group->Object() : nullptr;
}

float LODGroupExt::GetRelativeHeight(const LodGroup& lodGroup, const Camera& camera) {
    const float distance = Distance(camera.Object().Position(), lodGroup.Object().PointToWorld(lodGroup.center));
    return DistanceToRelativeHeight(camera, distance / Quality::Current().lodBias, GetWorldSpaceSize(lodGroup));
}

float LODGroupExt::DistanceToRelativeHeight(const Camera& camera, float distance, float size) {
    // Half the size over half the view's height: size 2, 90 degrees and distance 10 give 1 / (1 *
    // 10) = 0.1. An orthographic view ignores distance.
    return size / 2 /
           (camera.orthographic ? camera.orthographicSize : std::tan(Radians(camera.fieldOfView) / 2) * distance);
}

float LODGroupExt::GetWorldSpaceScale(const SceneObject& t) {
    const Vec3 scale = glm::abs(t.Scale());
    return std::max({scale.x, scale.y, scale.z});
}

}  // namespace vq
