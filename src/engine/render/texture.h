#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "engine/render/gl_object.h"

namespace vq {

enum class TextureFormat { Rgba8, R8, Rgba16F, Rgba32F, R32F, R32Int, Depth16, Depth24 };

/// The format's name in OpenGL.
unsigned GlFormat(TextureFormat format);

/// On a software rasteriser `Mipmapped` (bilinear within the nearest level) costs half of `Trilinear`.
enum class TextureFilter { Nearest, Bilinear, Mipmapped, Trilinear, ShadowCompare };

enum class TextureWrap { Clamp, Repeat };

struct TextureShape {
    int width = 1;
    int height = 1;
    TextureFormat format = TextureFormat::Rgba8;
    /// Depth and 32-bit formats cannot be filtered, and are always read as `Nearest` unless they compare.
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    int layers = 0;  ///< Above 0 for a texture array.

    bool operator==(const TextureShape&) const = default;
};

/// A picture that shaders read, kernels write and targets draw into. Rows run from the bottom up.
///
/// It reaches the GPU when first used, so making one needs no GL context. Floating-point formats take their pixels
/// as 32-bit floats.
class Texture : public Asset {
public:
    /// A texture for the GPU to fill, or for `Write`.
    explicit Texture(const TextureShape& shape) : shape_(shape) {}
    template <class Pixel>
    Texture(const TextureShape& shape, const std::vector<Pixel>& pixels) : shape_(shape) {
        Write(0, 0, shape.width, shape.height * std::max(shape.layers, 1), std::as_bytes(std::span(pixels)));
    }

    /// Makes a colour texture of `colorAt(x, y)`.
    template <class Painter>
    static std::shared_ptr<Texture> Paint(const TextureShape& shape, Painter colorAt) {
        auto texture = std::make_shared<Texture>(shape);
        for (int y = 0; y < shape.height; ++y)
            for (int x = 0; x < shape.width; ++x) texture->SetPixel(x, y, colorAt(x, y));
        return texture;
    }

    /// Decodes a PNG or JPEG file. Null when the bytes are neither, or claim an absurd size.
    static std::shared_ptr<Texture> Decode(std::string_view file);

    const TextureShape& Shape() const { return shape_; }
    int Width() const { return shape_.width; }
    int Height() const { return shape_.height; }

    /// Replaces a rectangle with tightly packed rows. The layers of an array count as stacked along y.
    void Write(int x, int y, int width, int height, std::span<const std::byte> pixels);

    /// What the CPU wrote, in the form that `Write` takes; empty for a texture that only the GPU fills.
    std::span<const std::byte> Pixels() const { return pixels_; }

    /// For `Rgba8` only. `GetPixel` sees what the CPU wrote, not what the GPU drew.
    void SetPixel(int x, int y, const Color& color);
    Color GetPixel(int x, int y) const;

    /// The texture's name in OpenGL, with all writes uploaded. May change the binding of the active unit.
    unsigned Id() const;
    unsigned GlTarget() const;

private:
    void Allocate() const;
    void Upload() const;
    /// Makes and uploads every level below the first, from the pixels.
    void UploadMipmaps() const;

    TextureShape shape_;
    std::vector<std::byte> pixels_;
    mutable int firstChangedRow_ = 0;
    mutable int changedRowsEnd_ = 0;
    mutable GlObject texture_{GlObject::Kind::Texture};
};

}  // namespace vq
