/*
 * Plays a controller on an object: each step advances the layers, poses the bones, moves the root
 * and then tells the listeners what happened. Bind turns the controller into running layers,
 * parameters and a mixer, and the methods that change playback call it first. Notices are gathered
 * during the step and delivered last, because a handler may change the animator or its controller.
 */
#include "engine/animation/animator.h"

#include "engine/engine.h"
#include "engine/scene/guard.h"

namespace vq {

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    Bind();
}

void Animator::SetFloat(NameId name, float value) {
    // Binding comes first, since a later bind would reset the parameters to the controller's
    // defaults and lose this value.
    Bind();
    const int index = parameters_.Find(name);
    // One stray NaN would stay in the phase, and so in every bone, for good.
    if (index != AnimatorParameters::kNone && std::isfinite(value)) parameters_[index] = value;
}

float Animator::GetFloat(NameId name) const {
    const int index = Parameters().Find(name);
    return index == AnimatorParameters::kNone ? 0 : Parameters()[index];
}

AnimatorStateInfo Animator::CurrentState(size_t layer) const {
    return layer < layers_.size() ? layers_[layer].Current() : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::NextState(size_t layer) const {
    return layer < layers_.size() ? layers_[layer].Next() : AnimatorStateInfo{};
}

bool Animator::InTransition(size_t layer) const {
    return layer < layers_.size() && layers_[layer].InTransition();
}

bool Animator::CrossFade(NameId state, float seconds, size_t layer) {
    Bind();
    // A layer out of range is treated like an unknown state: nothing changes and the result is
    // false.
    const int index = layer < layers_.size() ? layers_[layer].Layer().Find(state) : -1;
    if (index >= 0) layers_[layer].Enter(index, seconds);
    return index >= 0;
}

SceneObject* Animator::FindBone(std::string_view name) const {
    Armature* armature = GetInChildren<Armature>(Inactive::Include);
    return armature ? armature->FindBone(name) : nullptr;
}

void Animator::OnEnable() {
    Bind();
    Listen(Engine::animating, [this] { Guard::Run(kRecordName, [this] { Step(); }); });
}

// Until a new controller is bound, its defaults are reported, which are the values that Bind will
// copy. The getters can thus stay const.
const AnimatorParameters& Animator::Parameters() const {
    return controller_ && controller_ != bound_ ? controller_->DefaultParameters() : parameters_;
}

void Animator::Bind() {
    // Compares pointers, so a repeated call with the same controller keeps the states that are
    // playing.
    if (bound_ == controller_) return;
    // Layers and mixer were built from the old controller, so they are dropped before `bound_`,
    // which may hold the last reference to it.
    layers_.clear();
    mixer_.reset();
    localVelocity_ = {};
    turnSpeed_ = 0;
    bound_ = controller_;
    parameters_ = bound_ ? bound_->DefaultParameters() : AnimatorParameters();
    if (!bound_) return;

    for (const AnimatorLayer& layer : bound_->layers) layers_.emplace_back(layer);
    armature_ = GetInChildren<Armature>(Inactive::Include);
    // Without an armature and skeleton there is no mixer, but the layers still run, so states,
    // events and root motion go on working.
    if (armature_ && armature_->skeleton) mixer_.emplace(*armature_->skeleton, *bound_);
}

void Animator::Step() {
    // The notices point into the controller, which a handler may take away.
    const std::shared_ptr<AnimatorController> playing = bound_;
    if (!playing) return;
    notices_.entered.clear();
    notices_.events.clear();
    PlayLayers(Time::Delta() * speed);
    PoseBones();
    // Plain time, because `speed` is already a factor of the velocity and the turn. Applied twice,
    // a speed of 2 would carry the body four times as far instead of twice.
    MoveRoot(Time::Delta());
    DeliverNotices();
}

void Animator::PlayLayers(float seconds) {
    localVelocity_ = {};
    turnSpeed_ = 0;
    if (mixer_) mixer_->Reset();
    for (size_t i = 0; i < layers_.size(); ++i) {
        layers_[i].Advance(seconds, parameters_, notices_);
        layers_[i].Collect(samples_);
        if (mixer_) mixer_->Apply(i, samples_);
        // The first layer alone drives the root. If its samples weigh 0.75 and 0.25 with root
        // velocities of 2 and 4 along one axis, and all speeds are 1, the result is 1.5 + 1 = 2.5.
        if (i > 0) continue;
        for (const ClipSample& sample : samples_) {
            if (!sample.clip) continue;
            localVelocity_ += sample.clip->rootVelocity * (sample.weight * sample.speed * speed);
            turnSpeed_ += sample.clip->rootTurnSpeed * sample.weight * sample.speed * speed;
        }
    }
}

void Animator::PoseBones() {
    if (!mixer_ || !armature_) return;
    const std::vector<Ref<SceneObject>>& bones = armature_->Bones();
    const std::span<const BonePose> pose = mixer_->Pose();
    // Pose and bones are matched by index, so the armature must list its bones in the mixer's
    // order and have at least as many.
    for (size_t i = 0; i < pose.size(); ++i) {
        // A bone that has been destroyed reads as null and is skipped, while the others still
        // move.
        if (SceneObject* bone = bones[i]) {
            bone->SetLocalPose(pose[i].position, pose[i].rotation);
            bone->SetLocalScale(pose[i].scale);
        }
    }
}

void Animator::MoveRoot(float seconds) {
    // A handler replaces the built-in movement altogether, even when `applyRootMotion` is set, so
    // the two never add up.
    if (rootMotion.HasHandlers()) {
        rootMotion.Raise();
    } else if (applyRootMotion) {
        // The turn is multiplied on the right, so it is about the body's own Y axis and not the
        // world's.
        Object().SetPose(Object().Position() + Velocity() * seconds,
                         Object().Rotation() * Euler(0, turnSpeed_ * seconds, 0));
    }
}

void Animator::DeliverNotices() {
    // Entered states are announced before clip events, whatever their order within the step was.
    for (const AnimatorState* state : notices_.entered) {
        for (const auto& behaviour : state->behaviours) behaviour->OnStateEnter(*this);
    }
    for (const ClipEvent* event : notices_.events) Deliver(*event);
}

void Animator::Deliver(const ClipEvent& event) {
    // By index, since an operation may add components.
    for (size_t i = 0; i < Object().Components().size(); ++i) {
        Component& component = *Object().Components()[i];
        const Operation* operation = component.GetType().FindOperation(event.name);
        // Every component with a fitting operation is called, not just the first. One that wants
        // an argument other than a text is passed over. Comparing addresses is enough, since
        // TypeOf returns the same object for the same type.
        if (operation && (!operation->argumentType || operation->argumentType == &TypeOf<std::string>)) {
            operation->invoke(component, &event.text);
        }
    }
    // Raised after the components have had their turn, whether or not one of them knew the
    // operation.
    clipEvent.Raise(event);
}

}  // namespace vq
