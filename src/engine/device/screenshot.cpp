/*
 * Looks up single pixels of a captured picture and writes it as a PNG, taking red from the lowest
 * byte of each pixel.
 */
#include <stb_image_write.h>

#include "base/error.h"
#include "engine/device/window.h"

namespace vq {

Color Screenshot::At(int x, int y) const {
    const uint32_t pixel = pixels.at(size_t(y) * size.x + x);
    return Color::From(Vec4(pixel & 255, pixel >> 8 & 255, pixel >> 16 & 255, 255) / 255.0f);
}

void Screenshot::SavePng(const Path& file) const {
    // The picture keeps its bottom row first, while a PNG starts at the top.
    stbi_flip_vertically_on_write(true);
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4)) {
        throw InputError("cannot write {}", file.string());
    }
}

}  // namespace vq
