#pragma once

#include <optional>

#include "base/fields.h"
#include "engine/content/asset.h"
#include "engine/math/vector.h"

// Motions are written for a creature of size 1. Every list of keys is spread evenly over the
// motion and joined by a smooth curve; angles are degrees.
namespace vq::art {

using Keys = std::vector<float>;

/// Turns and shifts bones away from their rest pose. Several moves of one bone add up.
struct Move {
    /// A pair's bare name moves both, mirrored. Bones that the creature lacks are skipped, so that
    /// species can share motions.
    std::vector<std::string> bones;
    Keys pitch, yaw, roll;  ///< Positive: nose down, nose right, right side up.
    Keys x, y, z;
    int repeat = 1;  ///< Plays the keys so many times.
    float lag = 0;   ///< Share of the keys by which each bone trails the one before.
    RECORD(Move, bones, pitch, yaw, roll, x, y, z, repeat, lag);
};

/// How one pair of legs steps.
struct Step {
    Vec2 lands{0};      ///< When the right and the left foot come down, as shares of the stride.
    float lift = 0.1f;  ///< Height of the swing.
    float curl = 60;    ///< How far the foot tips back in the air.
    float shift = 0;    ///< Moves the whole step forward.
    RECORD(Step, lands, lift, curl, shift);
};

/// Footfalls. A foot on the ground moves back at exactly `speed`.
struct Gait {
    float speed = 0;          ///< Metres per second; negative walks backward.
    float contact = 0.5f;     ///< Share of the stride that a foot is down.
    std::vector<Step> steps;  ///< Front, then hind.
    std::string event;        ///< Raised at each footfall, with `text`.
    std::string text;
    RECORD(Gait, speed, contact, steps, event, text);
};

/// Places one pair of feet, on top of any gait.
struct Footing {
    Keys x, y, z;  ///< From where the right foot stands.
    Keys curl;
    Keys carried;   ///< 0 holds the foot to the ground; 1 lets it go with the body.
    float lag = 0;  ///< Of the left foot.
    RECORD(Footing, x, y, z, curl, carried, lag);
};

struct WingBeat {
    Keys spread;      ///< 0 folded, 1 open.
    Keys raise;       ///< Above the horizontal.
    Keys sweep;       ///< Backward; the outer wing takes more of it.
    Keys twist;       ///< Leading edge down.
    float droop = 0;  ///< How much lower the tip points than the root.
    float lag = 0;    ///< Share of the keys by which the tip trails the root.
    int repeat = 1;
    RECORD(WingBeat, spread, raise, sweep, twist, droop, lag, repeat);
};

/// A clip event.
struct Cue {
    float at = 0;  ///< Share of the motion.
    std::string name;
    std::string text;
    RECORD(Cue, at, name, text);
};

/// A way of moving, which any creature with the same joint names can play.
class CreatureMotion : public Asset {
public:
    float duration = 1;
    bool loop = true;
    float start = 0;  ///< Share of a loop at which its clip begins, to keep it in step with those it blends with.
    std::vector<Move> moves;
    std::optional<Gait> gait;
    std::vector<Footing> feet;  ///< Front, then hind. Feet without one stay where they stand.
    WingBeat wings;
    std::vector<Cue> cues;
    RECORD(CreatureMotion, duration, loop, start, moves, gait, feet, wings, cues);
};

}  // namespace vq::art
