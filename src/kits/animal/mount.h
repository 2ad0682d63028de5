#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Marks an animal that can be ridden or harnessed.
class Mount : public Component {
public:
    Ref<SceneObject> mountPoint;  ///< On its back. It leans with the body.
    COMPONENT(Mount, mountPoint);
};

}  // namespace vq
