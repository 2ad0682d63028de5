/*
 * Bakes a motion into an animation clip for one creature by posing it at evenly spaced moments.
 * For each moment a fresh `Poser` applies the moves, then places the feet and beats the wings
 * unless the clip is additive, and the local pose of each bone is appended to its track. Channels
 * that never change are shrunk afterwards, and tracks left empty are removed.
 */
#include "art/creature/motion/creature_clip.h"

#include "art/creature/motion/pose.h"
#include "art/creature/motion/stride.h"
#include "art/creature/spline_keys.h"

namespace vq::art {
namespace {

constexpr int kGaitSamples = 64;  ///< A galloping hoof is down for only a dozen of them.
constexpr float kSamplesPerSecond = 30;

// Mirrors a turn across the plane x = 0: pitch about x stays, while yaw and roll change direction.
Quat OnSide(Quat turn, Side side) {
    return side == Side::Right ? turn : Quat(turn.w, turn.x, -turn.y, -turn.z);
}

/// Arranges one moment of a motion.
class Poser {
public:
    Poser(const Creature& creature, const CreatureMotion& motion, float phase)
        : creature_(creature), motion_(motion), phase_(phase), pose_(creature) {}

    Pose& Result() { return pose_; }

    void Apply(const Move& move) {
        for (size_t index = 0; index < move.bones.size(); ++index) {
            const int right = creature_.FindBone(move.bones[index]);
            if (right < 0) continue;
            // With a lag of 0.1 the third bone listed plays the keys 0.2 behind the first, which
            // sends a wave down a tail or neck.
            const auto at = [&](const Keys& keys) { return Sample(keys, move.repeat, move.lag * float(index)); };
            // A middle bone is found under the same index for both sides. It must be moved once,
            // or its turn would be doubled.
            const bool paired = creature_.FindBone(move.bones[index], Side::Left) != right;
            for (const Side side : kSides) {
                if (side == Side::Left && !paired) break;
                BonePose& bone = pose_.Local(side == Side::Right ? right : creature_.Twin(right));
                bone.rotation *= OnSide(Euler(at(move.pitch), at(move.yaw), at(move.roll)), side);
                bone.position += art::OnSide(Vec3(at(move.x), at(move.y), at(move.z)) * creature_.size, side);
            }
        }
    }

    // Call it after the moves, because a carried foot follows the trunk as posed so far.
    void PlaceFoot(size_t pair, Side side) {
        static const Footing kStanding;
        const LegPair& leg = creature_.legs[pair];
        const Footing& footing = pair < motion_.feet.size() ? motion_.feet[pair] : kStanding;
        const auto at = [&](const Keys& keys) { return Sample(keys, 1, side == Side::Left ? footing.lag : 0); };

        FootPlace place;
        if (motion_.gait && pair < motion_.gait->steps.size()) {
            const Step& step = motion_.gait->steps[pair];
            // Phase counted from this foot's own landing, so 0 is the moment it touches down.
            place = PlaceInStride(*motion_.gait, step, motion_.duration, phase_ - step.lands[int(side)]);
        }
        // Height is held at 0 or above, so neither the keys nor a dip of their curve can push the
        // foot below its place in the stride.
        const Vec3 offset = place.offset + Vec3(at(footing.x), std::max(at(footing.y), 0.f), at(footing.z));
        const Vec3 toe = art::OnSide(leg.toe + offset * creature_.size, side);
        const Quat foot = AngleAxis(place.curl + at(footing.curl), kRight);

        // The parent of the leg's topmost bone is the body part that a lifted foot travels with.
        const int trunk = creature_.Bones()->bones[creature_.Bone(leg.bones.at(0), side)].parent;
        const float carried = at(footing.carried);
        pose_.PlaceFoot(leg, side, Lerp(toe, pose_.Carry(trunk, toe), carried),
                        Slerp(foot, pose_.Rotation(trunk) * foot, carried));
    }

    // Needs at least two ribs, as it divides by their count less one. The ribs all hang from the
    // same parent rather than from each other, so each root's place in the open wing is summed up
    // here from the body outward.
    void BeatWings() {
        const WingBeat& beat = motion_.wings;
        const std::vector<WingRib>& ribs = creature_.wing;
        Vec3 open = ribs[0].root;
        for (size_t index = 0; index < ribs.size(); ++index) {
            const WingRib& rib = ribs[index];
            const float outward = float(index) / float(ribs.size() - 1);
            const auto turnAt = [&](float place) {
                const auto at = [&](const Keys& keys) { return Sample(keys, beat.repeat, beat.lag * place); };
                // `place` runs from 0 at the root to 1 at the tip. A raise of 20 with a droop of
                // 30 leaves the tip at -10, and sweep grows from 0.3 to 1.3 of its keys.
                return AngleAxis(at(beat.raise) - beat.droop * place, kForward) *
                       AngleAxis(at(beat.sweep) * (0.3f + place), kUp) *
                       AngleAxis(at(beat.twist) * (0.4f + 0.6f * place), kRight);
            };
            // The stretch between two ribs turns by the angle halfway between them: with five
            // ribs, the one at 0.25 is reached with the turn for 0.125.
            if (index > 0) open += turnAt(outward - 0.5f / float(ribs.size() - 1)) * (rib.root - ribs[index - 1].root);

            // Undoes the rib's rest direction, then turns it to the folded one.
            const Quat folded = LookRotation(rib.foldedTip - rib.foldedRoot, rib.foldedFacing) *
                                Inverse(LookRotation(rib.tip - rib.root));
            const float spread = Sample(beat.spread, 1, 0);
            const Vec3 shift = Lerp(rib.foldedRoot, open, spread) - rib.root;
            for (const Side side : kSides) {
                BonePose& bone = pose_.Local(creature_.WingBone(int(index), side));
                bone.position += art::OnSide(shift, side);
                // Multiplied from the left, so a turn that a move gave this rib still acts in the
                // rib's own space.
                bone.rotation = OnSide(Slerp(folded, turnAt(outward), spread), side) * bone.rotation;
            }
        }
    }

private:
    float Sample(const Keys& keys, int repeat, float lag) const {
        // Keys wrap round when the motion loops or they repeat; otherwise lag and `start` can ask
        // for a phase outside 0 to 1 without wrapping.
        return SampleKeys(keys, phase_ * float(repeat) - lag, motion_.loop || repeat > 1);
    }

    const Creature& creature_;
    const CreatureMotion& motion_;
    float phase_;
    Pose pose_;
};

/// Shrinks a channel that never changes to one sample, or to none if that is the rest pose.
template <class T>
void DropRepeats(std::vector<T>& samples, const T& rest) {
    const auto same = [&](const T& sample) { return glm::length(sample - samples[0]) < 1e-5f; };
    // Compares with the first sample, so slow drift counts as change once it has moved far enough
    // from the start.
    if (std::ranges::all_of(samples, same)) samples.resize(same(rest) ? 0 : 1);
}

std::vector<ClipEvent> EventsOf(const CreatureMotion& motion, float duration) {
    // Shares are of the motion, but the clip begins at `start`: with a start of 0.25, a cue at 0.1
    // falls at 0.85 of the clip, or 1.7 seconds into one of 2.
    const auto timeOf = [&](float share) { return Repeat(share - motion.start, 1) * duration; };
    std::vector<ClipEvent> events;
    for (const Cue& cue : motion.cues) events.push_back({timeOf(cue.at), cue.name, cue.text});
    if (motion.gait && !motion.gait->event.empty()) {
        std::vector<float> footfalls;
        // Feet that land at the same share raise one event between them.
        for (const Step& step : motion.gait->steps)
            for (const float lands : {step.lands.x, step.lands.y})
                if (std::ranges::count(footfalls, lands) == 0) footfalls.push_back(lands);
        for (const float lands : footfalls) events.push_back({timeOf(lands), motion.gait->event, motion.gait->text});
    }
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    return events;
}

}  // namespace

std::shared_ptr<AnimationClip> CreatureClip::Build() const {
    if (!creature || !motion) throw InputError("a creature's clip needs its `creature` and its `motion`");
    auto clip = std::make_shared<AnimationClip>();
    // At size 0.25 the tempo is 0.5: the clip lasts half as long and moves at half the speed, so a
    // stride covers a quarter of the ground, in step with the scaled foot offsets.
    const float tempo = std::sqrt(creature->size);
    clip->duration = motion->duration * tempo;
    clip->loop = motion->loop;
    clip->events = EventsOf(*motion, clip->duration);
    if (motion->gait) clip->rootVelocity = kForward * motion->gait->speed * tempo;

    const std::vector<vq::Bone>& bones = creature->Bones()->bones;
    for (const vq::Bone& bone : bones) clip->tracks.emplace_back().bone = bone.name;
    // Counted from the unscaled duration, so creatures of different sizes get the same number of
    // samples: half a second gives 15 steps and 16 poses, both ends included.
    const int samples = motion->gait ? kGaitSamples : CeilToInt(motion->duration * kSamplesPerSecond);
    for (int sample = 0; sample <= samples; ++sample) {
        Poser poser(*creature, *motion, motion->start + float(sample) / float(samples));
        for (const Move& move : motion->moves) poser.Apply(move);
        if (!additive) {
            for (size_t pair = 0; pair < creature->legs.size(); ++pair)
                for (const Side side : kSides) poser.PlaceFoot(pair, side);
            if (creature->wing.size() > 1) poser.BeatWings();
        }
        for (size_t bone = 0; bone < bones.size(); ++bone) {
            const BonePose& local = poser.Result().Local(int(bone));
            clip->tracks[bone].positions.push_back(local.position);
            clip->tracks[bone].rotations.push_back(local.rotation);
        }
    }
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        DropRepeats(clip->tracks[bone].positions, bones[bone].rest.position);
        DropRepeats(clip->tracks[bone].rotations, bones[bone].rest.rotation);
    }
    // Has to come last, since until here a track is found by its bone's index.
    std::erase_if(clip->tracks,
                  [](const BoneTrack& track) { return track.positions.empty() && track.rotations.empty(); });
    return clip;
}

}  // namespace vq::art
