#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/icon.h"

namespace vq::art {

/// A wide picture for a row or a header: a sky that shades from `top` to `bottom`, a soft glow, and its icon large and
/// faint on the right, with a few smaller ones scattered about:
///
///     {BannerSprite: {icon: celebration, top: "#ffd27a", bottom: "#ff8fb4"}}
struct BannerSprite {
    Icon icon;
    Color top;
    Color bottom;
    Color ink = Color::Hex(0xffffff);  ///< Of the icons.
    int width = 512;
    int height = 128;
    RECORD(BannerSprite, icon, top, bottom, ink, width, height);

    std::shared_ptr<Sprite> Build() const;

private:
    std::shared_ptr<Texture> Paint() const;
};

}  // namespace vq::art
