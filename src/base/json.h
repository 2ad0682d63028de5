#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/ordered_map.h"

namespace vq {

/// A tree of JSON values. Content files are read into it too, and then each value knows its file and line.
///
/// Asking a value for a kind that it is not throws `InputError`.
class Json {
public:
    using List = std::vector<Json>;
    using Map = TextMap<Json>;

    /// Where a value was written. Values that did not come from a content file have no `file`.
    struct Source {
        const char* file = nullptr;
        int line = 0;
    };

    Json();
    Json(bool value);
    Json(std::integral auto value) : Json(Whole{static_cast<int64_t>(value)}) {}
    Json(double value);
    Json(const char* text);
    Json(std::string text);
    Json(List list);
    Json(Map map);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `InputError` for malformed text, and for nesting deeper than any honest sender needs.
    static Json Parse(std::string_view text);
    /// Compact JSON. Invalid UTF-8 is replaced, and numbers that are not finite become null.
    std::string Text() const;

    bool IsNull() const { return value_.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value_); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    bool IsList() const { return std::holds_alternative<List>(value_); }
    bool IsMap() const { return std::holds_alternative<Map>(value_); }

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Map& AsMap() const;
    List& AsList();
    Map& AsMap();

    /// A map's member; null when it has no such key or is no map.
    const Json* Find(std::string_view key) const;
    /// A map's member, added when absent. A null value becomes a map first.
    Json& operator[](std::string_view key);

    bool operator==(const Json& other) const;

    /// Throws `InputError` with `problem`, after this value's file and line if it has them.
    [[noreturn]] void Fail(std::string_view problem) const;

    Source source;

private:
    struct Whole {
        int64_t value;
    };
    Json(Whole whole);

    template <class T>
    const T& As(const char* kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> value_;
};

}  // namespace vq
