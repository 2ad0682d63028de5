#pragma once

#include "engine/ui/graphic.h"

namespace vq {

/// Two colours to blend between. A colour tween on the object takes over the top one, and an alpha tween both alphas.
class GradientEffect : public GraphicEffect {
public:
    Color topColor = kWhite;
    Color bottomColor = kBlack;
    COMPONENT(GradientEffect, topColor, bottomColor);

protected:
    void PickUpTweens();
    /// `share` is 0 at the bottom. The blend is in whole bytes.
    Color ColorAt(float share) const;
};

/// Replaces a graphic's colours by a gradient.
class ZyvHGradient : public GradientEffect {
public:
    bool hor = false;  ///< Horizontal, with `topColor` at the right.
    COMPONENT(ZyvHGradient, hor);

    void ModifyMesh(UiMesh& mesh) override;
};

/// An upright gradient for whoever hands it a whole mesh. It leaves the graphic on its object as it is.
class ZyvGradient : public GradientEffect {
public:
    COMPONENT(ZyvGradient);

    using GradientEffect::ModifyMesh;
    void ModifyMesh(MeshData& mesh);
};

}  // namespace vq
