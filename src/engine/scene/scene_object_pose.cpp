/*
 * Computes poses on demand: a change marks an object and those below it as stale, and the next
 * read works matrix and rotation out again through the parents.
 */
#include "engine/scene/component.h"

namespace vq {

void SceneObject::SetLocalPose(Vec3 position, Quat rotation) {
    if (position == localPosition_ && rotation == localRotation_) return;
    localPosition_ = position;
    localRotation_ = rotation;
    InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    InvalidatePose();
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetLocalPose(parent_->PointToLocal(position), glm::normalize(Inverse(parent_->Rotation()) * rotation));
}

Mat4 SceneObject::WorldToLocal() const {
    if (!parent_) return Mat4(1);
    Mat3 axes = glm::mat3_cast(localRotation_);
    // The inverse of a turn and scale is the transpose with its rows divided by the scale; a zero
    // scale gives a zero row instead of infinity.
    for (int i = 0; i < 3; ++i) axes[i] *= localScale_[i] == 0 ? 0 : 1 / localScale_[i];
    axes = glm::transpose(axes);
    Mat4 fromParent(axes);
    fromParent[3] = Vec4(axes * -localPosition_, 1);
    return Parent() ? fromParent * parent_->WorldToLocal() : fromParent;
}

void SceneObject::RefreshPose() const {
    localToWorld_ = Compose(localPosition_, localRotation_, localScale_);
    rotation_ = localRotation_;
    if (Parent()) {
        localToWorld_ = parent_->LocalToWorld() * localToWorld_;
        // LocalToWorld has just refreshed the parent, so its rotation is current.
        rotation_ = parent_->rotation_ * rotation_;
    }
    poseIsStale_ = false;
}

void SceneObject::InvalidatePose() {
    // Watchers are thus told once, and not again until the pose has been read.
    if (poseIsStale_) return;
    poseIsStale_ = true;
    for (SceneObject* child : children_) child->InvalidatePose();
    if (hasMoveWatchers_) Notify(&Component::OnMoved);
}

}  // namespace vq
