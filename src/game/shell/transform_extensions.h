#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Ways to put an object back to its parent's origin.
struct TransformExtensions {
    static void Reset(SceneObject& t) {
        t.SetLocalPose(Vec3(0), kIdentity);
        t.SetLocalScale(Vec3(1));
    }

    /// Goes to the world's origin, not the parent's.
    static void ResetExcludeScale(SceneObject& t) {
        t.SetPosition(Vec3(0));
        t.SetLocalRotation(kIdentity);
    }

    static void ResetToParent(SceneObject& t, SceneObject* parent) {
        t.SetParent(parent, Keep::LocalPose);
        Reset(t);
    }
};

}  // namespace vq
