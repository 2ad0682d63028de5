/*
 * Swaps in a copy of the graphic's material that carries the sprite's texture as mask, and asks
 * for a rebuild whenever the effect is switched.
 */
#include "game/shell/effects/smooth_mask.h"

#include "base/log.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace vq {

std::shared_ptr<Material> SmoothMask::GetModifiedMaterial(const std::shared_ptr<Material>& base) {
    Log::Info("changing mat");
    const std::shared_ptr<Sprite>& sprite = Require<Image>().GetSprite();
    if (!base || !sprite) return base;
    // A copy, so that other users of the base material keep their shader.
    matx = std::make_shared<Material>(*base);
    matx->shader = LoadAsset<Shader>("UI/Defaults");
    matx->assetPath = "testwut";
    matx->Set("_MaskTex", sprite->texture);
    return matx;
}

void SmoothMask::OnDisable() {
    matx = nullptr;
    AnnounceChange();
}

void SmoothMask::AnnounceChange() {
    for (Graphic* graphic : Object().GetAllInChildren<Graphic>()) graphic->MarkDirty();
}

}  // namespace vq
