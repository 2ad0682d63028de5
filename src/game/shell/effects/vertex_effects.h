#pragma once

#include "engine/ui/graphic.h"

namespace vq {

/// Leans a graphic: its bottom edge stays, and its top edge moves to the right.
class ZyvSkew : public GraphicEffect {
public:
    float skl = 0;     ///< How far the top edge moves.
    bool hor = false;  ///< Has no effect.
    COMPONENT(ZyvSkew, skl, hor);

    void ModifyMesh(UiMesh& mesh) override {
        const Rect bounds = mesh.Bounds();
        for (UiVertex& vertex : mesh.vertices)
            vertex.position.x += InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y) * skl;
    }
};

/// Widens or narrows a graphic about its pivot, and leaves its rectangle and its children as they are.
class UIVertScale : public GraphicEffect {
public:
    float xscale = 1;
    COMPONENT(UIVertScale, xscale);

    void ModifyMesh(UiMesh& mesh) override {
        for (UiVertex& vertex : mesh.vertices) vertex.position.x *= xscale;
    }
};

/// Does nothing; scenes may carry it.
class GlitchEffect : public Component {
public:
    COMPONENT(GlitchEffect);
};

}  // namespace vq
