#pragma once

#include "base/json.h"
#include "base/type.h"

namespace vq {

/// A key by its place on the keyboard, numbered as USB does. Content writes names such as W, Space and Left Shift.
// clang-format off
enum class Key {
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space, Minus, Equals,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Home = 74, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    KeypadEnter = 88,
    LeftControl = 224, LeftShift, LeftAlt,
    RightControl = 228, RightShift, RightAlt,
};
// clang-format on

inline constexpr size_t kKeyCount = 256;

void ReadKey(Key& value, const Json& source, Reader&);
template <>
struct Describe<Key> : DescribeLeaf<Key, ReadKey> {};

}  // namespace vq
