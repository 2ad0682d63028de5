/*
 * Tests the text envelope: four length bytes, lowest first, then a gzip stream, all in Base64.
 * Envelope and StreamOf put one together and take one apart by hand, so a test can pair any stream
 * with any claimed length. With them the tests cover round trips, exchange with the gzip program,
 * and envelopes whose claim or stream is wrong.
 */
#include "base/compressor.h"

#include <gtest/gtest.h>

#include "base/crypto.h"
#include "base/error.h"

namespace vq {
namespace {

std::string Envelope(uint32_t claimed, std::string_view stream) {
    std::string bytes;
    // A claim of 6 becomes the bytes 06 00 00 00.
    for (int shift = 0; shift < 32; shift += 8) bytes += char(claimed >> shift);
    return ToBase64(bytes.append(stream));
}

std::string StreamOf(std::string_view text) {
    return FromBase64(Compressor::Compress(text))->substr(4);
}

TEST(Compressor, CountsBytesAndSurvivesARoundTrip) {
    // Covers empty text, multi-byte text whose 8 characters take 12 bytes, text that shrinks
    // greatly and random bytes that hardly shrink.
    for (const std::string& text : {std::string(), std::string("abc"), std::string("Pégase 🐴"),
                                    std::string(3'000'000, 'x'), RandomBytes(70'000)}) {
        const std::string envelope = Compressor::Compress(text);
        EXPECT_EQ(envelope, Envelope(text.size(), StreamOf(text)));
        EXPECT_TRUE(Compressor::Decompress(envelope) == text) << text.size() << " bytes";
    }
}

TEST(Compressor, SpeaksWithTheGzipProgram) {
    const TemporaryFolder folder;
    const std::string text = R"({"Name":"Pégase"})";
    ReplaceFile(folder / "theirs", text);
    ReplaceFile(folder / "ours.gz", StreamOf(text));
    // gzip replaces its input, leaving theirs.gz and ours behind; && makes a failure of either
    // command show in the result.
    ASSERT_EQ(std::system(fmt::format("cd '{}' && gzip -9 theirs && gzip -d ours.gz", folder.Get().string()).c_str()),
              0);
    EXPECT_EQ(Compressor::Decompress(Envelope(text.size(), *ReadFile(folder / "theirs.gz"))), text);
    EXPECT_EQ(ReadFile(folder / "ours"), text);
}

TEST(Compressor, BelievesNoClaim) {
    const std::string stream = StreamOf("abcdef");
    // A claim below the real size cuts the text to that size, while one above it is refused
    // further down.
    EXPECT_EQ(Compressor::Decompress(Envelope(3, stream)), "abc");

    std::string wrongChecksum = stream;
    // A gzip stream ends with a four-byte checksum and a four-byte length, so the eighth byte from
    // the end is the checksum's first.
    wrongChecksum[stream.size() - 8] ^= 1;
    // The gzip header is 10 bytes long here: dropping it leaves raw deflate, and keeping 13 bytes
    // leaves barely any data. Read as a signed number, 0xffffffff is -1.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"plain JSON", "{}"},
        {"no stream", Envelope(0, "")},
        {"no gzip", Envelope(6, "abcdef")},
        {"raw deflate", Envelope(6, stream.substr(10))},
        {"cut short", Envelope(6, stream.substr(0, 13))},
        {"damaged", Envelope(6, wrongChecksum)},
        {"less than claimed", Envelope(7, stream)},
        {"a negative length", Envelope(0xffffffff, stream)},
        {"a bomb", Compressor::Compress(std::string(Compressor::kMaxBytes + 1, '0'))},
    };
    for (const auto& [what, envelope] : cases) EXPECT_THROW(Compressor::Decompress(envelope), InputError) << what;
}

}  // namespace
}  // namespace vq
