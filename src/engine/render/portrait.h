#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace vq {

struct PortraitOptions {
    int size = 128;        ///< Pixels along each side.
    Vec2 angles{15, 215};  ///< The camera's pitch and yaw; by default it sees the subject's front and right.
    float zoom = 1;        ///< At 1 the subject just fits.
    Color background = kClear;
    RECORD(PortraitOptions, size, angles, zoom, background);
};

/// A picture of the running renderers on and below `subject`, alone and in daylight whatever the scene's light.
std::shared_ptr<Texture> RenderPortrait(SceneObject& subject, const PortraitOptions& options = {});

/// The same for a template. A copy of it lives for the call, and its components are created and enabled.
std::shared_ptr<Texture> RenderTemplatePortrait(const SceneObject& original, const PortraitOptions& options = {});

}  // namespace vq
