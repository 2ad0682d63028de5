#pragma once

#include "engine/render/portrait.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace vq {

/// A sprite of a template, rendered when the asset is loaded.
struct PortraitSprite : PortraitOptions {
    Ref<SceneObject> subject;
    RECORD(PortraitSprite, subject);

    std::shared_ptr<Sprite> Build() const { return std::make_shared<Sprite>(RenderTemplatePortrait(*subject, *this)); }
};

/// Somewhere for a camera to draw, with colour and depth.
struct CameraTarget {
    Int2 size{256};
    RECORD(CameraTarget, size);

    std::shared_ptr<RenderTarget> Build() const {
        return std::make_shared<RenderTarget>(
            TargetShape{size.x, size.y, TextureFormat::Rgba8, TextureFormat::Depth16});
    }
};

/// What has been drawn into a target, as a material's texture.
struct TargetPicture {
    std::shared_ptr<RenderTarget> target;
    RECORD(TargetPicture, target);

    std::shared_ptr<Texture> Build() const { return target->ColorTexture(); }
};

}  // namespace vq
