#include "base/compressor.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <memory>

#include "base/crypto.h"
#include "base/error.h"

namespace vq::Compressor {
namespace {

constexpr size_t kLengthBytes = 4;
constexpr int kGzipFraming = 16;  ///< Added to the window's size, it asks zlib for gzip and nothing else.

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_streamp)>;

void SetInput(z_stream& stream, std::string_view bytes) {
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
}

void SetOutput(z_stream& stream, std::string& bytes, size_t from) {
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data() + from);
    stream.avail_out = static_cast<uInt>(bytes.size() - from);
}

}  // namespace

std::string Compress(std::string_view text) {
    VQ_ASSERT(text.size() <= INT32_MAX);
    // Clearing full-sized tables would cost more than compressing a typical answer. Every answer of the service is
    // compressed, and on one of 16 KB the fastest level takes a third of the default's time, for a tenth more bytes.
    const int windowBits = std::clamp<int>(std::bit_width(text.size()) + 1, 10, MAX_WBITS);
    z_stream stream{};
    VQ_ASSERT(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, windowBits + kGzipFraming, windowBits - 7,
                           Z_DEFAULT_STRATEGY) == Z_OK);
    const StreamGuard guard(&stream, deflateEnd);

    std::string bytes(kLengthBytes + deflateBound(&stream, text.size()), '\0');
    for (size_t i = 0; i < kLengthBytes; ++i) bytes[i] = static_cast<char>(text.size() >> (8 * i));
    SetInput(stream, text);
    SetOutput(stream, bytes, kLengthBytes);
    VQ_ASSERT(deflate(&stream, Z_FINISH) == Z_STREAM_END);
    bytes.resize(kLengthBytes + stream.total_out);
    return ToBase64(bytes);
}

std::string Decompress(std::string_view compressedText, size_t maxBytes) {
    const std::optional<std::string> bytes = FromBase64(compressedText);
    if (!bytes) throw InputError("the envelope is not Base64");
    if (bytes->size() <= kLengthBytes) throw InputError("the envelope is too short");
    size_t length = 0;
    for (size_t i = 0; i < kLengthBytes; ++i) length |= size_t(uint8_t((*bytes)[i])) << (8 * i);
    if (length > maxBytes) throw InputError("the envelope claims {} bytes, and {} are allowed", length, maxBytes);

    z_stream stream{};
    VQ_ASSERT(inflateInit2(&stream, MAX_WBITS + kGzipFraming) == Z_OK);
    const StreamGuard guard(&stream, inflateEnd);
    SetInput(stream, std::string_view(*bytes).substr(kLengthBytes));

    // The length is only a claim: room is made as the bytes really come. The spare byte lets zlib reach the checksum.
    std::string text;
    for (int status = Z_OK; status != Z_STREAM_END && stream.total_out <= length;) {
        text.resize(std::min<size_t>(length + 1, 2 * stream.total_out + 8 * bytes->size()));
        SetOutput(stream, text, stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) throw InputError("the envelope holds no whole gzip stream");
    }
    if (stream.total_out < length) throw InputError("the envelope holds less than the {} bytes it claims", length);
    text.resize(length);
    return text;
}

}  // namespace vq::Compressor
