#pragma once

#include "engine/ui/graphic.h"

namespace vq {

/// Draws the image on its object through a shader that takes the image's sprite as a soft-edged mask.
class SmoothMask : public GraphicEffect {
public:
    std::shared_ptr<Material> mat;  ///< Has no effect.
    COMPONENT(SmoothMask, mat);

    std::shared_ptr<Material> matx;  ///< The mask material in use.

    std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& base);

private:
    std::shared_ptr<Material> ModifyMaterial(std::shared_ptr<Material> base) override {
        return GetModifiedMaterial(base);
    }
    void OnEnable() override { AnnounceChange(); }
    void OnDisable() override;

    /// Has this graphic and those below it rebuilt.
    void AnnounceChange();
};

}  // namespace vq
