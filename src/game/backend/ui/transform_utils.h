#pragma once

#include "engine/scene/component.h"

namespace vq::TransformUtils {

/// Destroys all its children.
inline SceneObject& Clear(SceneObject& parent) {
    for (int i = parent.ChildCount() - 1; i >= 0; --i) Destroy(&parent.Child(i));
    return parent;
}

}  // namespace vq::TransformUtils
