#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace vq {

/// The name that the compiler prints for `Value`, or nothing when no enumerator has that value.
template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    return text.starts_with('(') ? std::string_view() : text.substr(text.rfind(':') + 1);
}

/// The names of an `enum class`'s values from 0 to 31, by value.
template <class Enum>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, 32>());

/// The enumerator's name; empty for a value that has none or is above 31.
template <class Enum>
constexpr std::string_view NameOf(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view();
}

}  // namespace vq
