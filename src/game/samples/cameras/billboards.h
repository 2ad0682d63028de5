#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace vq {

/// Points its object's forward axis back along the main camera's.
class SimpleBillboard : public Component {
public:
    COMPONENT(SimpleBillboard);

private:
    void OnFrame() override;
};

/// A flip-book on the renderer beside it, which can also turn towards the camera. It animates the shared material.
class testbillbo : public Component {
public:
    bool atlas = false;  ///< The frames are tiles of the material's texture, and not `texes`.
    std::vector<std::shared_ptr<Texture>> texes;
    int row = 4;           ///< Tiles across.
    int column = 4;        ///< Tiles down.
    float speed = 2;       ///< Frames per second.
    bool lookcam = false;  ///< Turns about its parent's up axis to face the camera.
    COMPONENT(testbillbo, atlas, texes, row, column, speed, lookcam);

private:
    void OnFrame() override;

    float curr = 0;  ///< The clock, in frames.
};

}  // namespace vq
