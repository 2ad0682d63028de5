/*
 * Finds bones by name and computes the matrices that take model space into each bone's space at
 * rest.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

namespace vq {

int Skeleton::Find(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

std::vector<Mat4> Skeleton::BindPoses() const {
    std::vector<Mat4> poses;
    poses.reserve(bones.size());
    for (const Bone& bone : bones) {
        const Mat4 toParent = Compose(bone.rest.position, bone.rest.rotation, bone.rest.scale);
        const Mat4 fromParent = glm::inverse(toParent);
        // The parent's matrix must already be in `poses`, so a bone listed before its parent would
        // read past the end.
        poses.push_back(bone.parent < 0 ? fromParent : fromParent * poses[bone.parent]);
    }
    return poses;
}

}  // namespace vq
