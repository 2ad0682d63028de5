#include "engine/ui/type/utf8.h"

#include <bit>
#include <cstdint>

namespace vq {
namespace {

/// The smallest character that needs as many bytes as the index.
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    const size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacementCharacter;

    char32_t character = lead & (0x7F >> length);
    for (const uint8_t next : text.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (next & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kSmallest[length] || character > 0x10FFFF || surrogate) return kReplacementCharacter;
    text.remove_prefix(length - 1);
    return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    DecodeUtf8(text, characters);
    return characters;
}

void DecodeUtf8(std::string_view text, std::u32string& into) {
    into.clear();
    into.reserve(text.size());
    while (!text.empty()) into += TakeCharacter(text);
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        int length = 4;
        while (character < kSmallest[length]) --length;
        const int lead = length == 1 ? 0 : 0xFF00 >> length;
        bytes += static_cast<char>(lead | character >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

}  // namespace vq
