#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Stands its object on the scene's terrain when it is created, so that content need not know the land's heights: the
/// height that the object was given becomes its height above the ground.
class OnGround : public Component {
public:
    /// Before anything of the game's can read the position.
    static constexpr int kCreationOrder = kPlatformOrder + 1;

    bool children = false;  ///< Stands each child on the ground instead, as for the points of a route.
    COMPONENT(OnGround, children);

private:
    void OnCreate() override;
};

}  // namespace vq
