#pragma once

#include "base/fields.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace vq {

/// A region of a texture, for images and sprite renderers.
class Sprite : public Asset {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> whole) : texture(std::move(whole)) {}

    Rect Region() const { return {uvMin, uvMax}; }
    Vec2 SizeInPixels() const {
        return texture ? Vec2(texture->Width(), texture->Height()) * Region().Size() : Vec2(0);
    }
    /// In the units of the world.
    Vec2 Size() const { return SizeInPixels() / pixelsPerUnit; }

    std::shared_ptr<Texture> texture;
    Vec2 uvMin{0};
    Vec2 uvMax{1};
    Vec4 border{0};  ///< Pixels at the left, bottom, right and top that keep their size when it is sliced in nine.
    float pixelsPerUnit = 100;
    RECORD(Sprite, texture, uvMin, uvMax, border, pixelsPerUnit);
};

}  // namespace vq
