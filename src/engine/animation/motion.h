#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/fields.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_parameters.h"

namespace vq {

/// What a state plays: one clip, or the two of its children between which a parameter lies.
/// Children may blend in turn. A motion with neither leaves the pose as it is.
struct Motion {
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;  ///< Negative plays backward.
    /// Synchronised clips of a state share one phase, so that gaits blend hoof for hoof. The others
    /// keep their own pace.
    bool sync = true;
    std::string blend;             ///< The parameter that chooses among `children`.
    std::vector<Motion> children;  ///< In rising order of `at`.
    float at = 0;                  ///< The value of the parent's parameter at which this plays alone.
    bool stretch = false;          ///< Beyond the outermost child, play it faster in proportion.
    RECORD(Motion, clip, speed, sync, blend, children, at, stretch);

    int blendParameter = AnimatorParameters::kNone;  ///< Set by the controller.
    int clipIndex = -1;                              ///< Into the controller's clips; set by it.
};

/// The clips that a motion comes down to for given parameter values.
class ClipMix {
public:
    /// How many levels of children a motion may have.
    static constexpr int kMaxDepth = 3;

    struct Entry {
        const Motion* motion;  ///< One without children.
        float weight;          ///< The entries' weights sum to 1.
        float speed;
    };

    void Resolve(const Motion& motion, const AnimatorParameters& parameters);

    std::span<const Entry> Entries() const { return {entries_.data(), count_}; }
    const Entry& Heaviest() const;
    /// How fast the shared phase moves, in cycles per second.
    float CycleRate() const;

private:
    void Add(const Motion& motion, const AnimatorParameters& parameters, float weight, float speed);

    std::array<Entry, 1 << kMaxDepth> entries_{};
    size_t count_ = 0;
};

}  // namespace vq
