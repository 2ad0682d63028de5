/*
 * Keeps a texture's pixels on the CPU and carries them to OpenGL on demand. Writes copy into a
 * buffer and widen a range of changed rows; asking for the GL name allocates storage if there is
 * none, then uploads that range and rebuilds the mipmaps. An end of 0 marks the range as empty,
 * which is how an upload leaves it. Decoding a file and setting a pixel both go through the same
 * write, so its checks hold for them too.
 */
#include "engine/render/texture.h"

#include <epoxy/gl.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <glm/gtc/packing.hpp>
#include <stdexcept>
#include <thread>

namespace vq {
namespace {

constexpr int kLargestDecodedSide = 4096;

struct FormatTraits {
    GLenum storage, channels, type;
    // Bytes of one pixel as the CPU supplies it, not as the GPU stores it: Rgba16F takes four
    // 32-bit floats, so 16.
    size_t pixelSize;
    bool filterable;
};

const FormatTraits& TraitsOf(TextureFormat format) {
    // Indexed by the enum's value, so the rows must stay in the order of TextureFormat.
    static constexpr FormatTraits kTraits[] = {
        {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4, true},
        {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1, true},
        {GL_RGBA16F, GL_RGBA, GL_FLOAT, 16, true},
        {GL_RGBA32F, GL_RGBA, GL_FLOAT, 16, false},
        {GL_R32F, GL_RED, GL_FLOAT, 4, false},
        {GL_R32I, GL_RED_INTEGER, GL_INT, 4, false},
        {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, 2, false},
        {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, 4, false},
    };
    return kTraits[static_cast<int>(format)];
}

bool HasMipmaps(const TextureShape& shape) {
    return shape.filter == TextureFilter::Mipmapped || shape.filter == TextureFilter::Trilinear;
}

GLenum MinifyingFilter(const TextureShape& shape) {
    // This must come first: depth formats are not filterable, so the next line would give a
    // comparing texture GL_NEAREST.
    if (shape.filter == TextureFilter::ShadowCompare) return GL_LINEAR;
    if (shape.filter == TextureFilter::Nearest || !TraitsOf(shape.format).filterable) return GL_NEAREST;
    if (shape.filter == TextureFilter::Mipmapped) return GL_LINEAR_MIPMAP_NEAREST;
    return shape.filter == TextureFilter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
}

int RowCount(const TextureShape& shape) {
    // A plain texture has 0 layers but still counts once; 4 layers of height 64 make 256 rows.
    return shape.height * std::max(shape.layers, 1);
}

/// Whether `NextLevel` gives the levels texel for texel as the rasteriser's own `glGenerateMipmap` does, which
/// compiles a blit of its own in every run.
bool MakesOwnMipmaps(const TextureShape& shape) {
    return HasMipmaps(shape) && shape.format == TextureFormat::Rgba8 && shape.layers == 0 &&
           std::has_single_bit(unsigned(shape.width)) && std::has_single_bit(unsigned(shape.height));
}

/// The level below one of `width` by `height` texels of four 8-bit channels: each channel is the mean of the four
/// texels above, halved across and then down with each half rounded up, as the rasteriser's blit rounds. A side of 1
/// stays 1.
std::vector<uint8_t> NextLevel(std::span<const uint8_t> texels, int width, int height) {
    const int nextWidth = std::max(1, width / 2), nextHeight = std::max(1, height / 2);
    std::vector<uint8_t> next(size_t(nextWidth) * nextHeight * 4);
    // Rounding at each step matters: texels 0, 0 over 0, 1 give half(0, 0) = 0 and half(0, 1) = 1,
    // then half(0, 1) = 1, where a single rounded mean would give 0.
    const auto half = [](unsigned a, unsigned b) { return (a + b + 1) >> 1; };
    const auto makeRows = [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            // The clamps serve a side of 1: with height 1, rows 0 and 1 both become row 0, which
            // is averaged with itself.
            const uint8_t* top = &texels[size_t(std::min(2 * y, height - 1)) * width * 4];
            const uint8_t* bottom = &texels[size_t(std::min(2 * y + 1, height - 1)) * width * 4];
            uint8_t* out = &next[size_t(y) * nextWidth * 4];
            for (int x = 0; x < nextWidth; ++x) {
                const int left = std::min(2 * x, width - 1) * 4, right = std::min(2 * x + 1, width - 1) * 4;
                for (int channel = 0; channel < 4; ++channel) {
                    out[4 * x + channel] = uint8_t(half(half(top[left + channel], top[right + channel]),
                                                        half(bottom[left + channel], bottom[right + channel])));
                }
            }
        }
    };
    // Each row is its own, so a large level is shared out in bands.
    constexpr int kBand = 128;
    {
        // The bands write separate rows of a buffer that is already at full size, so they need no
        // lock. For 512 rows, helpers start at 128, 256 and 384 while this thread makes the first
        // 128. Leaving the block joins the helpers, which must happen before the result is
        // returned.
        std::vector<std::jthread> helpers;
        for (int first = kBand; first < nextHeight; first += kBand)
            helpers.emplace_back(makeRows, first, std::min(first + kBand, nextHeight));
        makeRows(0, std::min(kBand, nextHeight));
    }
    return next;
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(std::string_view file) {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    const int size = static_cast<int>(file.size());
    int width = 0, height = 0, channels = 0;
    if (!file.starts_with("\x89PNG") && !file.starts_with("\xFF\xD8")) return nullptr;
    if (!stbi_info_from_memory(bytes, size, &width, &height, &channels)) return nullptr;
    // Only the header has been read so far, so an oversized picture is turned away before its
    // pixels are decoded.
    if (std::max(width, height) > kLargestDecodedSide) return nullptr;

    // The final 4 asks for four channels whatever the file holds, to match the default Rgba8 shape
    // below.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(bytes, size, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) return nullptr;
    auto texture = std::make_shared<Texture>(TextureShape{width, height});
    const size_t stride = static_cast<size_t>(width) * 4;
    // The decoder puts the top row first, so the rows are flipped: with height 3, row 0 goes to y
    // = 2.
    for (int row = 0; row < height; ++row)
        texture->Write(0, height - 1 - row, width, 1, std::as_bytes(std::span(pixels.get() + row * stride, stride)));
    return texture;
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::byte> pixels) {
    const size_t pixelSize = TraitsOf(shape_.format).pixelSize;
    const size_t stride = width * pixelSize;
    // Checked before anything changes, so a failed write leaves the pixels and the changed rows as
    // they were.
    if (x < 0 || y < 0 || x + width > shape_.width || y + height > RowCount(shape_) || pixels.size() != stride * height)
        throw std::logic_error("the pixels do not fit the texture");
    if (pixels.empty()) return;

    // The first write makes a zeroed buffer for all layers; later ones ask for the same size and
    // keep its contents.
    pixels_.resize(pixelSize * shape_.width * RowCount(shape_));
    for (int row = 0; row < height; ++row)
        std::memcpy(&pixels_[(static_cast<size_t>(y + row) * shape_.width + x) * pixelSize], &pixels[row * stride],
                    stride);
    // After an upload the old first row means nothing, so it is replaced, not merged. Writes to
    // rows 10 to 11 and then 40 leave 10 as the first row and 41 as the end, and the rows between
    // go up as well.
    firstChangedRow_ = changedRowsEnd_ == 0 ? y : std::min(firstChangedRow_, y);
    changedRowsEnd_ = std::max(changedRowsEnd_, y + height);
}

void Texture::SetPixel(int x, int y, const Color& color) {
    const uint32_t packed = color.Packed();
    // The four packed bytes are one Rgba8 pixel; a format of another pixel size, such as R8, makes
    // Write throw.
    Write(x, y, 1, 1, std::as_bytes(std::span(&packed, 1)));
}

Color Texture::GetPixel(int x, int y) const {
    uint32_t packed = 0;
    // Before any CPU write the packed value stays 0; an offset beyond the buffer throws
    // std::out_of_range.
    if (!pixels_.empty())
        std::memcpy(&packed, &pixels_.at((static_cast<size_t>(y) * shape_.width + x) * sizeof packed), sizeof packed);
    return Color::From(glm::unpackUnorm4x8(packed));
}

unsigned Texture::Id() const {
    // Storage has to exist before Upload, which only fills levels that are already allocated.
    if (!texture_.Exists()) Allocate();
    if (changedRowsEnd_ > 0) Upload();
    return texture_.Id();
}

unsigned Texture::GlTarget() const {
    return shape_.layers > 0 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
}

unsigned GlFormat(TextureFormat format) {
    return TraitsOf(format).storage;
}

void Texture::Allocate() const {
    const GLenum target = GlTarget();
    // The storage cannot grow later, so the whole chain is counted now: 256 by 64 has
    // bit_width(256) = 9 levels, from 256 down to 1.
    const int levels = HasMipmaps(shape_) ? std::bit_width(static_cast<unsigned>(std::max(Width(), Height()))) : 1;
    glBindTexture(target, texture_.Id());
    if (shape_.layers > 0)
        glTexStorage3D(target, levels, GlFormat(shape_.format), Width(), Height(), shape_.layers);
    else
        glTexStorage2D(target, levels, GlFormat(shape_.format), Width(), Height());

    const GLenum filter = MinifyingFilter(shape_);
    const GLenum wrap = shape_.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
    // Magnification has no mipmapped modes, so every filter but GL_NEAREST becomes GL_LINEAR here.
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
    if (shape_.filter == TextureFilter::ShadowCompare)
        glTexParameteri(target, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void Texture::Upload() const {
    const FormatTraits& traits = TraitsOf(shape_.format);
    const GLenum target = GlTarget();
    glBindTexture(target, texture_.Id());
    // Rows are tightly packed, while OpenGL's default alignment of 4 would read an R8 row of 5
    // bytes as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // An array goes up whole, because the changed rows count through its stacked layers and may
    // span several.
    if (shape_.layers > 0) {
        glTexSubImage3D(target, 0, 0, 0, 0, Width(), Height(), shape_.layers, traits.channels, traits.type,
                        pixels_.data());
    } else {
        glTexSubImage2D(target, 0, 0, firstChangedRow_, Width(), changedRowsEnd_ - firstChangedRow_, traits.channels,
                        traits.type, &pixels_[traits.pixelSize * Width() * firstChangedRow_]);
    }
    // Only an upload of all rows takes the path through NextLevel; a partial one leaves the levels
    // to glGenerateMipmap.
    const bool whole = firstChangedRow_ == 0 && changedRowsEnd_ == RowCount(shape_);
    if (MakesOwnMipmaps(shape_) && whole)
        UploadMipmaps();
    else if (HasMipmaps(shape_))
        glGenerateMipmap(target);
    changedRowsEnd_ = 0;
}

void Texture::UploadMipmaps() const {
    std::span<const uint8_t> above(reinterpret_cast<const uint8_t*>(pixels_.data()), pixels_.size());
    std::vector<uint8_t> level;
    // Runs until both sides are 1: 8 by 2 gives 4 by 1, 2 by 1 and 1 by 1, the three levels that
    // Allocate reserved below the first.
    for (int index = 1, width = Width(), height = Height(); width > 1 || height > 1; ++index) {
        level = NextLevel(above, width, height);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        // The assignment to level replaced the storage that the span viewed, so it must be pointed
        // at the new texels before the next pass.
        above = level;
    }
}

}  // namespace vq
