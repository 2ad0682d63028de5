/*
 * Holds one value in a variant and checks its kind when it is asked for. A mismatch ends in `As`,
 * which calls `Fail`, so the error carries the value's own file and line when it has them. The
 * non-const accessors reuse the const ones.
 */
#include "base/json.h"

#include <cmath>

#include "base/error.h"

namespace vq {

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(Whole whole) : value_(whole.value) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(List list) : value_(std::move(list)) {}
Json::Json(Map map) : value_(std::move(map)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

template <class T>
const T& Json::As(const char* kind) const {
    const T* value = std::get_if<T>(&value_);
    if (!value) Fail(fmt::format("expected {}", kind));
    return *value;
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

int64_t Json::AsInteger() const {
    // Up to 2^53 a double holds each whole number exactly. So 3.0 is taken as 3, while 2.5, 1e300
    // and NaN fall through to `As`, which throws because the variant holds a double.
    constexpr double kLargestExact = 1ll << 53;
    const double* number = std::get_if<double>(&value_);
    if (number && std::abs(*number) <= kLargestExact && *number == std::floor(*number)) return int64_t(*number);
    return As<int64_t>("a whole number");
}

double Json::AsNumber() const {
    return IsInteger() ? double(AsInteger()) : As<double>("a number");
}

const std::string& Json::AsText() const {
    return As<std::string>("a text");
}

const Json::List& Json::AsList() const {
    return As<List>("a list");
}

const Json::Map& Json::AsMap() const {
    return As<Map>("a map");
}

Json::List& Json::AsList() {
    return const_cast<List&>(std::as_const(*this).AsList());
}

Json::Map& Json::AsMap() {
    return const_cast<Map&>(std::as_const(*this).AsMap());
}

const Json* Json::Find(std::string_view key) const {
    return IsMap() ? AsMap().Find(key) : nullptr;
}

Json& Json::operator[](std::string_view key) {
    // Only null turns into a map; another kind that is no map makes `AsMap` throw.
    if (IsNull()) value_ = Map();
    return AsMap()[key];
}

bool Json::operator==(const Json& other) const {
    // Leaves `source` out. The integer 1 and the double 1.0 differ, and so do maps with the same
    // entries in another order.
    return value_ == other.value_;
}

void Json::Fail(std::string_view problem) const {
    if (source.file) throw InputError("{}:{}: {}", source.file, source.line, problem);
    throw InputError("{}", problem);
}

}  // namespace vq
