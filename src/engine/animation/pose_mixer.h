#pragma once

#include "engine/animation/layer_player.h"

namespace vq {

/// Builds the pose of one skeleton from the clips of one controller, layer by layer.
/// All matching of names and all allocation happen on construction.
class PoseMixer {
public:
    PoseMixer(const Skeleton& skeleton, const AnimatorController& controller);

    /// Goes back to the rest pose.
    void Reset() { pose_ = rest_; }
    /// Lays the blend of `samples`, whose weights sum to 1, over the pose as `layer` prescribes.
    void Apply(size_t layer, std::span<const ClipSample> samples);
    std::span<const BonePose> Pose() const { return pose_; }

private:
    struct LayerBinding {
        const AnimatorLayer* layer;
        std::vector<int> bones;  ///< Those inside its mask.
    };

    void Blend(std::span<const ClipSample> samples, std::span<const int> bones, std::span<const BonePose> base);

    std::vector<LayerBinding> layers_;
    std::vector<std::vector<const BoneTrack*>> tracks_;  ///< By clip, then by bone; null where it has none.
    std::vector<BonePose> rest_, pose_, blend_;
};

}  // namespace vq
