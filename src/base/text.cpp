/*
 * Small helpers for ASCII text. Split and Trim return views into their argument, which must
 * outlive them, while ToLower returns a copy.
 */
#include "base/text.h"

namespace vq {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // `text` shrinks past each separator, and the rest becomes the last piece. "a,,b" gives "a",
    // "" and "b", and an empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The bytes of multi-byte UTF-8 characters lie outside this range and pass through
        // unchanged.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

}  // namespace vq
