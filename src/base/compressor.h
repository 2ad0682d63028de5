#pragma once

#include <string>
#include <string_view>

/// The envelope in which server answers and long values travel: Base64 of the text's length in bytes (32 bits,
/// little-endian) followed by a gzip stream of the text.
namespace vq::Compressor {

inline constexpr size_t kMaxBytes = 8 << 20;

std::string Compress(std::string_view text);

/// Throws `InputError` for anything but an envelope, and for one that holds more than `maxBytes`. What the stream
/// holds beyond the stated length is ignored.
std::string Decompress(std::string_view compressedText, size_t maxBytes = kMaxBytes);

}  // namespace vq::Compressor
