/*
 * Gives the basic types, enums and standard containers the Type tables through which Reader
 * handles them without knowing the C++ type. Leaves pair a read function with a write function,
 * while containers supply small functions that cast the void pointer back to the real container.
 * Elements are named by the function TypeOf, so containers nest freely. A pointer from `at` or
 * `add` leads into the container, so it must not be kept once the container is cleared or grows.
 */
#pragma once

// What field lists know of the language's and the standard library's types.

#include <limits>
#include <optional>
#include <vector>

#include "base/clock.h"
#include "base/enum_names.h"
#include "base/json.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "base/type.h"

namespace vq {
namespace leaf {

void ReadBool(bool& value, const Json& source, Reader&);
void ReadFloat(float& value, const Json& source, Reader&);
void ReadDouble(double& value, const Json& source, Reader&);
void ReadText(std::string& value, const Json& source, Reader& reader);
void ReadDate(Date& value, const Json& source, Reader&);
void ReadAny(Json& value, const Json& source, Reader&);
// Both bounds are included; anything outside them fails at `source`.
int64_t IntegerBetween(const Json& source, int64_t least, int64_t most);
/// An integer, or in content also one of `names`.
int64_t Enumerator(const Json& source, const Reader& reader, std::span<const std::string_view> names);
Json WriteFloat(const float& value);
Json WriteDate(const Date& value);

template <class T>
void ReadInteger(T& value, const Json& source, Reader&) {
    using Limits = std::numeric_limits<T>;
    // The upper bound is capped because IntegerBetween works in int64_t. Without that, the maximum
    // of uint64_t would turn into -1 and every value would be refused. For uint8_t the range is
    // simply 0 to 255.
    value = static_cast<T>(IntegerBetween(source, Limits::min(), std::min<uint64_t>(Limits::max(), INT64_MAX)));
}

template <class T>
void ReadEnum(T& value, const Json& source, Reader& reader) {
    value = static_cast<T>(Enumerator(source, reader, kEnumNames<T>));
}

// `As` is the type handed to Json. Enums pass int64_t, so they are written as their number and not
// as their name, and both modes of Reader can read that back.
template <class T, class As = T>
Json Write(const T& value) {
    return static_cast<As>(value);
}

}  // namespace leaf

template <>
struct Describe<bool> : DescribeLeaf<bool, leaf::ReadBool, leaf::Write<bool>> {};
template <>
struct Describe<float> : DescribeLeaf<float, leaf::ReadFloat, leaf::WriteFloat> {};
template <>
struct Describe<double> : DescribeLeaf<double, leaf::ReadDouble, leaf::Write<double>> {};
template <>
struct Describe<std::string> : DescribeLeaf<std::string, leaf::ReadText, leaf::Write<std::string>> {};
template <>
struct Describe<Date> : DescribeLeaf<Date, leaf::ReadDate, leaf::WriteDate> {};
template <>
struct Describe<Json> : DescribeLeaf<Json, leaf::ReadAny, leaf::Write<Json>> {};
// bool is integral too, but its full specialisation is preferred over this one, so it keeps its
// own reader.
template <std::integral T>
struct Describe<T> : DescribeLeaf<T, leaf::ReadInteger<T>, leaf::Write<T>> {};
template <class T>
requires std::is_enum_v<T>
struct Describe<T> : DescribeLeaf<T, leaf::ReadEnum<T>, leaf::Write<T, int64_t>> {
};

// Treated as a container of at most one element: null empties it, and any other source is read
// into a fresh T.
template <class T>
struct Describe<std::optional<T>> {
    using Self = std::optional<T>;
    static constexpr Type Get() {
        return {
            .container = {.kind = Type::Container::Kind::Optional,
                          .element = &TypeOf<T>,
                          .size = [](const void* c) -> size_t { return static_cast<const Self*>(c)->has_value(); },
                          .at = [](void* c, size_t) -> void* { return &**static_cast<Self*>(c); },
                          .clear = [](void* c) { static_cast<Self*>(c)->reset(); },
                          .add = [](void* c, std::string_view) -> void* { return &*(*static_cast<Self*>(c) = T()); }}};
    }
};

// `add` may move the elements already there, so each one has to be filled before the next is
// added, as Reader does. T cannot be bool, because std::vector<bool> has no elements whose address
// could be returned.
template <class T>
struct Describe<std::vector<T>> {
    using Self = std::vector<T>;
    static constexpr Type Get() {
        return {.container = {
                    .kind = Type::Container::Kind::List,
                    .element = &TypeOf<T>,
                    .size = [](const void* c) { return static_cast<const Self*>(c)->size(); },
                    .at = [](void* c, size_t i) -> void* { return &(*static_cast<Self*>(c))[i]; },
                    .clear = [](void* c) { static_cast<Self*>(c)->clear(); },
                    .add = [](void* c, std::string_view) -> void* { return &static_cast<Self*>(c)->emplace_back(); }}};
    }
};

/// Keys are texts or integers.
template <class Key, class T>
struct Describe<OrderedMap<Key, T>> {
    using Self = OrderedMap<Key, T>;

    // `index` counts in iteration order, and indexing begin() needs random access iterators. An
    // integer key becomes decimal text, the form that Add parses back.
    static std::string KeyAt(const void* map, size_t index) {
        const Key& key = static_cast<const Self*>(map)->begin()[index].first;
        if constexpr (std::integral<Key>) {
            return std::to_string(key);
        } else {
            return key;
        }
    }

    // An integer key must be a number from end to end and fit Key, otherwise null is returned and
    // Reader reports the member. "12" is accepted, while "12a" and, for uint8_t, "300" are not.
    static void* Add(void* map, std::string_view key) {
        if constexpr (std::integral<Key>) {
            const std::optional<Key> number = ParseNumber<Key>(key);
            return number ? &(*static_cast<Self*>(map))[*number] : nullptr;
        } else {
            return &static_cast<Self*>(map)->Append(Key(key));
        }
    }

    // This is the one kind that fills in `keyAt`; for optionals and vectors it stays null.
    static constexpr Type Get() {
        return {
            .container = {.kind = Type::Container::Kind::Map,
                          .element = &TypeOf<T>,
                          .size = [](const void* c) { return static_cast<const Self*>(c)->size(); },
                          .at = [](void* c, size_t i) -> void* { return &static_cast<Self*>(c)->begin()[i].second; },
                          .keyAt = &KeyAt,
                          .clear = [](void* c) { static_cast<Self*>(c)->clear(); },
                          .add = &Add}};
    }
};

}  // namespace vq
