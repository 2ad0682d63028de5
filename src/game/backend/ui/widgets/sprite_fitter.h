#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Stretches the sprite on its object over the view of the main camera, which is orthographic.
class SpriteFitter : public Component {
public:
    COMPONENT(SpriteFitter);

    void ResizeSpriteToScreen();

private:
    void OnSceneStart() override { ResizeSpriteToScreen(); }
};

}  // namespace vq
