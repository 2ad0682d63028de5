#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"

namespace vq {

/// The movement of one bone, relative to its parent.
///
/// Samples are evenly spaced over the clip with both ends included, so a loop repeats its first
/// sample last. A channel without samples keeps the rest pose; one sample is a constant.
struct BoneTrack {
    std::string bone;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<Vec3> scales;

    /// Writes the channels that have samples into `pose`. `phase` runs from 0 to 1 over the clip.
    void Sample(float phase, BonePose& pose) const;
};

/// A moment in a clip at which an operation is called on the animated object.
struct ClipEvent {
    float time = 0;    ///< Seconds from the clip's start.
    std::string name;  ///< The operation.
    std::string text;  ///< Its argument.
};

/// A movement of a skeleton. Clips play in place, and state how fast the body would travel.
class AnimationClip : public Asset {
public:
    float duration = 1;  ///< Seconds.
    bool loop = true;
    std::vector<BoneTrack> tracks;
    std::vector<ClipEvent> events;
    Vec3 rootVelocity{0};     ///< Metres per second, in the body's frame.
    float rootTurnSpeed = 0;  ///< Degrees per second; positive turns right.
};

}  // namespace vq
