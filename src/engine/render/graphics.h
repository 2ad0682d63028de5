#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/render/draw_call.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"

namespace vq {

/// Drawing that happens at once, for the pipeline, its passes and the overlay. A null target is the screen.
class Graphics {
public:
    /// Checks that the current GL context can do what the game needs. Throws `InputError` when it cannot.
    static void Start();

    /// Later draws cover the whole of `target`, with no scissor.
    static void SetTarget(const RenderTarget* target);
    /// Clears whichever of the two is asked for.
    static void Clear(std::optional<Color> color, bool depth);
    /// In pixels from the bottom left; none for the whole target.
    static void SetScissor(std::optional<Rect> area);
    /// Sets the matrices of `include/camera.glsl`.
    static void SetView(const Mat4& view, const Mat4& projection);

    /// Draws with one pass of the material's shader. `shadows` holds the shadow map, for a draw that receives it.
    static void Draw(const DrawCall& call, int pass = 0, const PropertyBlock* shadows = nullptr);
    /// Whether that draw would sample the texture of this name.
    static bool Reads(const DrawCall& call, int pass, const PropertyBlock* shadows, PropertyId texture);

    /// Covers `destination`, which becomes the target, with a pass that sees `source` as "_MainTex".
    static void Blit(std::shared_ptr<Texture> source, const RenderTarget* destination, const Material& material,
                     int pass = 0);
    /// Stretches `source` over `destination`.
    static void Blit(std::shared_ptr<Texture> source, const RenderTarget* destination);
};

}  // namespace vq
