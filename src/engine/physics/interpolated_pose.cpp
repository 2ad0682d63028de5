/*
 * Blends objects between the poses of their last two physics steps. Around each step, `RestoreAll`
 * puts the true pose back and `RecordAll` takes the new one; `ShowAll` then writes a blend into
 * the object itself. `shown_` remembers what was last written, which is how a pose set by other
 * code is told apart.
 */
#include "engine/physics/interpolated_pose.h"

namespace vq {
namespace {

/// A longer way in one step is a teleport, in metres.
constexpr float kLongestStep = 3;

std::vector<InterpolatedPose*> running;

}  // namespace

void InterpolatedPose::RestoreAll() {
    for (InterpolatedPose* pose : running) {
        pose->AdoptJumps();
        // The pose before this step becomes the start of the next blend.
        pose->previous_ = pose->current_;
        pose->Show(pose->current_);
    }
}

void InterpolatedPose::RecordAll() {
    for (InterpolatedPose* pose : running) {
        pose->current_ = pose->shown_ = pose->Actual();
        if (Distance(pose->previous_.position, pose->current_.position) > kLongestStep)
            pose->previous_ = pose->current_;
    }
}

void InterpolatedPose::ShowAll() {
    const float blend = Time::PhysicsBlend();
    for (InterpolatedPose* pose : running) {
        // This has to come before `Show`, which would overwrite the jump. With x going from 1 to
        // 2, a blend of 0.25 shows 1.25.
        pose->AdoptJumps();
        pose->Show({Lerp(pose->previous_.position, pose->current_.position, blend),
                    Nlerp(pose->previous_.rotation, pose->current_.rotation, blend)});
    }
}

void InterpolatedPose::OnEnable() {
    previous_ = current_ = shown_ = Actual();
    running.push_back(this);
}

void InterpolatedPose::OnDisable() {
    std::erase(running, this);
}

void InterpolatedPose::AdoptJumps() {
    const Pose actual = Actual();
    // Position and rotation are compared apart, so that writing one does not stop the other from
    // gliding.
    if (actual.position != shown_.position) previous_.position = current_.position = actual.position;
    if (actual.rotation != shown_.rotation) previous_.rotation = current_.rotation = actual.rotation;
}

void InterpolatedPose::Show(Pose pose) {
    shown_ = pose;
    Object().SetLocalPose(pose.position, pose.rotation);
}

}  // namespace vq
