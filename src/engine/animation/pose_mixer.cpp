/*
 * Combines the clip samples of each layer into one pose for the whole skeleton. The constructor
 * matches clip tracks to bones once, so that sampling needs only indices. `Apply` mixes a layer's
 * samples into `blend_` and then lays the result over `pose_`. Layers must be applied in order,
 * because each builds on the pose that the earlier ones left.
 */
#include "engine/animation/pose_mixer.h"

#include <algorithm>

#include "base/log.h"

namespace vq {
namespace {

std::vector<int> BonesInside(const std::vector<std::string>& mask, const Skeleton& skeleton) {
    for (const std::string& name : mask) {
        if (skeleton.Find(name) < 0)
            Log::Warning("An animator layer's mask names '{}', which is no bone of the skeleton", name);
    }
    std::vector<int> inside;
    for (int i = 0; i < std::ssize(skeleton.bones); ++i) {
        const Bone& bone = skeleton.bones[i];
        // A bone is inside if its parent is, which needs parents to come before their children.
        // Indices are added in rising order, as the binary search requires.
        if (mask.empty() || std::ranges::count(mask, bone.name) > 0 || std::ranges::binary_search(inside, bone.parent))
            inside.push_back(i);
    }
    return inside;
}

/// Adds a share of `rotation` to `sum`, the short way round.
void AddRotation(Quat& sum, const Quat& rotation, float share) {
    // A quaternion and its negative are the same rotation, but adding opposite signs would cancel
    // them out. The sum is not of unit length until the caller normalises it.
    sum += rotation * (glm::dot(sum, rotation) < 0 ? -share : share);
}

BonePose Between(const BonePose& from, const BonePose& to, float share) {
    Quat rotation = from.rotation * (1 - share);
    AddRotation(rotation, to.rotation, share);
    return {glm::mix(from.position, to.position, share), glm::normalize(rotation),
            glm::mix(from.scale, to.scale, share)};
}

BonePose WithDifference(const BonePose& pose, const BonePose& from, const BonePose& to) {
    // Applies the change from `from` to `to` on top of `pose`; if the two are equal, `pose` stays
    // as it is. Scales add up: 1 with a change from 1 to 1.2 gives 1.2.
    return {pose.position + to.position - from.position, pose.rotation * glm::conjugate(from.rotation) * to.rotation,
            pose.scale + to.scale - from.scale};
}

}  // namespace

PoseMixer::PoseMixer(const Skeleton& skeleton, const AnimatorController& controller) {
    for (const Bone& bone : skeleton.bones) rest_.push_back(bone.rest);
    pose_ = blend_ = rest_;
    for (const AnimatorLayer& layer : controller.layers) layers_.push_back({&layer, BonesInside(layer.mask, skeleton)});
    for (const AnimationClip* clip : controller.Clips()) {
        // One slot per bone, null where the clip has no track for it. The slots point into the
        // clips, which must outlive the mixer.
        std::vector<const BoneTrack*>& byBone = tracks_.emplace_back(rest_.size());
        for (const BoneTrack& track : clip->tracks) {
            // A clip may be shared with a body that has more bones, such as wings.
            if (const int bone = skeleton.Find(track.bone); bone >= 0) byBone[bone] = &track;
        }
    }
}

void PoseMixer::Blend(std::span<const ClipSample> samples, std::span<const int> bones, std::span<const BonePose> base) {
    for (const int bone : bones) {
        BonePose sum{Vec3(0), Quat(0, 0, 0, 0), Vec3(0)};
        for (const ClipSample& sample : samples) {
            // Starting from the base lets a bone without a track, or a sample without a clip,
            // contribute the base pose at its weight.
            BonePose pose = base[bone];
            if (const BoneTrack* track = sample.clip ? tracks_[sample.clipIndex][bone] : nullptr)
                track->Sample(sample.phase, pose);
            sum.position += pose.position * sample.weight;
            sum.scale += pose.scale * sample.weight;
            AddRotation(sum.rotation, pose.rotation, sample.weight);
        }
        sum.rotation = glm::normalize(sum.rotation);
        // The result goes to a separate buffer because `base` may be `pose_` itself.
        blend_[bone] = sum;
    }
}

void PoseMixer::Apply(size_t layerIndex, std::span<const ClipSample> samples) {
    if (std::ranges::none_of(samples, &ClipSample::clip)) return;
    const auto& [layer, bones] = layers_[layerIndex];
    // An additive layer is sampled over the rest pose, so bones its clips do not move differ by
    // nothing. A replacing layer falls back to the pose below it.
    Blend(samples, bones, layer->additive ? rest_ : pose_);
    for (const int bone : bones) {
        const BonePose full = layer->additive ? WithDifference(pose_[bone], rest_[bone], blend_[bone]) : blend_[bone];
        // A weight of 0.25 moves the bone a quarter of the way from the earlier layers' pose to
        // this layer's.
        pose_[bone] = layer->weight == 1 ? full : Between(pose_[bone], full, layer->weight);
    }
}

}  // namespace vq
