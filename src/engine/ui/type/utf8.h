#pragma once

#include <string>
#include <string_view>

namespace vq {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Each byte that is not part of a well-formed sequence becomes kReplacementCharacter.
std::u32string DecodeUtf8(std::string_view text);
/// The same into `into`, emptied first.
void DecodeUtf8(std::string_view text, std::u32string& into);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace vq
