#pragma once

#include "engine/animation/armature.h"
#include "engine/animation/pose_mixer.h"

namespace vq {

/// Plays a controller on the `Armature` on or below its object.
///
/// It steps between `OnFrame` and `OnAfterFrame` and writes every bone, so what bends a bone does so in `OnAfterFrame`.
/// Parameters that the controller does not have are ignored and read as 0.
class Animator : public Component {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    float speed = 1;  ///< Negative plays backward.
    /// Move the object as the playing clips would travel.
    bool applyRootMotion = false;
    COMPONENT(Animator, controller_, speed, applyRootMotion);

    /// Raised in every step. While it has a handler, root motion is that handler's to apply.
    Event<> rootMotion;
    /// Raised for a clip's event, after the operation of its name has been called on this object's components.
    Event<const ClipEvent&> clipEvent;

    const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
    /// Starts anew with that controller's entry states and default parameters. With none the bones stay as they are.
    void SetController(std::shared_ptr<AnimatorController> controller);

    bool HasParameter(NameId name) const { return Parameters().Find(name) != AnimatorParameters::kNone; }
    void SetFloat(NameId name, float value);
    void SetInt(NameId name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(NameId name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetTrigger(NameId name) { SetBool(name, true); }
    void ResetTrigger(NameId name) { SetBool(name, false); }
    float GetFloat(NameId name) const;
    int GetInt(NameId name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(NameId name) const { return GetFloat(name) != 0; }

    /// The state being played, or being left during a transition.
    AnimatorStateInfo CurrentState(size_t layer = 0) const;
    /// The state being entered during a transition; otherwise an empty one.
    AnimatorStateInfo NextState(size_t layer = 0) const;
    bool InTransition(size_t layer = 0) const;
    /// Fades to the state of that name from its beginning. False, and nothing changes, if the layer has none.
    bool CrossFade(NameId state, float seconds, size_t layer = 0);

    /// How the first layer's clips would move the body: in the world, and in radians per second.
    Vec3 Velocity() const { return Object().Rotation() * (localVelocity_ * Object().Scale()); }
    Vec3 AngularVelocity() const { return Object().Up() * Radians(turnSpeed_); }

    /// Null when there is no such bone.
    SceneObject* FindBone(std::string_view name) const;

private:
    void OnEnable() override;

    const AnimatorParameters& Parameters() const;
    void Bind();
    void Step();
    void PlayLayers(float seconds);
    void PoseBones();
    void MoveRoot(float seconds);
    void DeliverNotices();
    void Deliver(const ClipEvent& event);

    std::shared_ptr<AnimatorController> controller_;
    /// The controller for which the members below were made, which may lag behind `controller_` until the next use.
    std::shared_ptr<AnimatorController> bound_;
    AnimatorParameters parameters_;
    std::vector<LayerPlayer> layers_;
    Ref<Armature> armature_;
    std::optional<PoseMixer> mixer_;

    std::vector<ClipSample> samples_;
    AnimatorNotices notices_;
    Vec3 localVelocity_{};
    float turnSpeed_ = 0;  ///< Degrees per second.
};

}  // namespace vq
