/*
 * Reads and writes the single values that the descriptions in the header refer to. A reader either
 * stores a complete value or fails at the source, which keeps the position for the message.
 * Integers and numeric enums share one range check.
 */
#include "base/standard_types.h"

#include <fmt/format.h>

#include <cfloat>

#include "base/reader.h"

namespace vq::leaf {

void ReadBool(bool& value, const Json& source, Reader&) {
    value = source.AsBool();
}

void ReadFloat(float& value, const Json& source, Reader&) {
    // Checked before narrowing, since converting a double beyond the range of float is undefined.
    // 1e39 is refused here, while 0.1 merely loses precision.
    if (std::abs(source.AsNumber()) > FLT_MAX) source.Fail("the number is too large");
    value = float(source.AsNumber());
}

void ReadDouble(double& value, const Json& source, Reader&) {
    value = source.AsNumber();
}

void ReadText(std::string& value, const Json& source, Reader& reader) {
    value = reader.IsStrict() && source.IsNumber() ? source.Text() : source.AsText();
}

void ReadDate(Date& value, const Json& source, Reader&) {
    const std::optional<Date> date = ParseDate(source.AsText());
    if (!date) source.Fail("expected a date such as 2026-12-26T13:00:00Z");
    value = *date;
}

void ReadAny(Json& value, const Json& source, Reader&) {
    value = source;
}

int64_t IntegerBetween(const Json& source, int64_t least, int64_t most) {
    const int64_t value = source.AsInteger();
    if (value < least || value > most) source.Fail(fmt::format("expected a whole number from {} to {}", least, most));
    return value;
}

int64_t Enumerator(const Json& source, const Reader& reader, std::span<const std::string_view> names) {
    // A number needs no matching name, just the range of int32_t. Names are looked up in strict
    // mode alone.
    if (!reader.IsStrict() || !source.IsText()) return IntegerBetween(source, INT32_MIN, INT32_MAX);
    std::vector<std::string_view> allowed;
    for (size_t value = 0; value < names.size(); ++value) {
        if (names[value].empty()) continue;
        // The position in the list is the enumerator's value, and an empty entry marks a value
        // without a name. With "", "left" and "right", the text "right" gives 2.
        if (names[value] == source.AsText()) return value;
        allowed.push_back(names[value]);
    }
    source.Fail(fmt::format("'{}' is none of: {}", source.AsText(), fmt::join(allowed, ", ")));
}

Json WriteFloat(const float& value) {
    // Through its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149.
    return ParseNumber<double>(fmt::format("{}", value)).value_or(0);
}

Json WriteDate(const Date& value) {
    return FormatDate(value);
}

}  // namespace vq::leaf
