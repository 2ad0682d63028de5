#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/math/rotation.h"

namespace vq {

/// Where a bone is, relative to its parent.
struct BonePose {
    Vec3 position{0};
    Quat rotation = kIdentity;
    Vec3 scale{1};
};

struct Bone {
    std::string name;
    int parent = -1;  ///< Index of an earlier bone, or -1 for a root.
    BonePose rest;
};

/// The bones of one kind of body, parents first.
class Skeleton : public Asset {
public:
    std::vector<Bone> bones;

    /// The index of the bone called `name`, or -1.
    int Find(std::string_view name) const;
    /// Per bone, the matrix from model space to that bone's space in the rest pose.
    std::vector<Mat4> BindPoses() const;
};

}  // namespace vq
