#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/icon.h"

namespace vq {

class ShapeWriter;

/// A sprite; failing that an icon; failing that a box, which the theme's styles round, rim and shade.
class Image : public Graphic {
public:
    /// Which way `fillAmount` uncovers it: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(const std::shared_ptr<Sprite>& sprite) { Change(sprite_, sprite); }
    void SetIcon(Icon icon);

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }

    /// For the control whose face it is. `light` runs from -1, black, to 1, white.
    void SetFeedback(float light, float depth) { Change(feedback_, Vec2(light, std::min(depth, lip_))); }
    /// How far the face has sunk into its lip.
    float Depth() const { return feedback_.y; }

    COMPONENT(Image, sprite_, icon_, keepAspect_, radius_, border_, borderColor_, lip_, shadow_, sheen_, fill_,
              fillAmount_);
    OPERATIONS(SetSprite, SetIcon, SetFillAmount);

private:
    void FillMesh(UiMesh& mesh, const Rect& area, float pixelsPerUnit) override;
    std::shared_ptr<Texture> MainTexture() const override { return sprite_ ? sprite_->texture : nullptr; }

    void AddSprite(UiMesh& mesh, const Rect& area, Color color) const;
    void AddBox(UiMesh& mesh, ShapeWriter& shapes, const Rect& area, Color color) const;

    std::shared_ptr<Sprite> sprite_;
    Icon icon_;
    bool keepAspect_ = false;  ///< Fits the sprite inside the rectangle, and draws no box while there is none.
    float radius_ = 0;
    float border_ = 0;
    Color borderColor_;
    float lip_ = 0;     ///< Height of the darker edge at the bottom.
    float shadow_ = 0;  ///< How far its shadow spreads.
    float sheen_ = 0;   ///< How much lighter the top is.
    Fill fill_ = Fill::Horizontal;
    float fillAmount_ = 1;
    Vec2 feedback_{0};
};

/// A whole texture, such as a download or a camera's picture.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(const std::shared_ptr<Texture>& texture) { Change(texture_, texture); }

    COMPONENT(RawImage, texture_);

private:
    void FillMesh(UiMesh& mesh, const Rect& area, float) override;
    std::shared_ptr<Texture> MainTexture() const override { return texture_; }

    std::shared_ptr<Texture> texture_;
};

}  // namespace vq
