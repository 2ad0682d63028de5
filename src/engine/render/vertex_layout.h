#pragma once

namespace vq {

/// Attribute locations, as `content/shaders/include/vertex.glsl` declares them.
enum VertexAttribute : unsigned {
    kPositionAttribute,
    kNormalAttribute,
    kColorAttribute,
    kUvAttribute,
    kExtraAttribute,
    kBoneIndicesAttribute,
    kBoneWeightsAttribute,
    kFirstInstanceAttribute,  ///< Three rows of the placement, then the tint.
};

constexpr unsigned kInstanceAttributeCount = 4;
constexpr unsigned kMaxBones = 128;

}  // namespace vq
