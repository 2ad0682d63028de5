#pragma once

namespace vq {

enum class BlendMode { Opaque, Alpha, Premultiplied, Additive, Multiply };
enum class CullMode { Back, Front, Off };
enum class DepthTest { LessOrEqual, Always };

/// When a material is drawn. The sky follows the opaques so that it shades only the pixels that they left, and water
/// precedes the other transparents, which lie on or above it far more often than below.
enum class RenderQueue { Opaque, Sky, Water, Transparent, Overlay };

/// The fixed-function settings of a draw.
struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    DepthTest depthTest = DepthTest::LessOrEqual;
    bool depthWrite = true;

    /// A `mirrored` placement turns the winding of its triangles round.
    void Apply(bool mirrored) const;
};

}  // namespace vq
