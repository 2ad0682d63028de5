/*
 * Classifies characters of UTF-8 text and turns JSON data into marked-up lines. The two public
 * describing functions share one routine: it turns each value into plain text, escapes and colours
 * it, and adds a coloured difference where an earlier number exists.
 */
#include "game/backend/ui/texts/text_utils.h"

#include <locale>

#include "engine/ui/markup.h"
#include "engine/ui/type/utf8.h"
#include "protocol/economy/item_custom_data.h"

namespace vq::TextUtils {
namespace {

constexpr Color kGain = Color::Hex(0x00FF00);
constexpr Color kLoss = Color::Hex(0xFF0000);

bool IsOfClass(char32_t character, std::ctype_base::mask mask) {
    // Built once, on first use. The system must have this locale, since the constructor throws
    // std::runtime_error for an unknown name.
    static const std::locale unicode("C.UTF-8");
    return std::use_facet<std::ctype<wchar_t>>(unicode).is(mask, static_cast<wchar_t>(character));
}

std::string Bold(Color color, std::string_view text) {
    // Only the text is escaped, not the tags around it, so a key or value holding "<b>" is shown
    // literally.
    return MarkColor(color, fmt::format("<b>{}</b>", EscapeMarkup(text)));
}

std::string TextOf(const Json& value) {
    if (value.IsNull()) return "";
    if (value.IsText()) return value.AsText();
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    // Narrowing to float drops the noise of double arithmetic: 0.30000000000000004 prints as 0.3.
    // Integers skip this, as a float cannot hold every integer above 16777216.
    return value.IsNumber() && !value.IsInteger() ? fmt::format("{}", static_cast<float>(value.AsNumber()))
                                                  : value.Text();
}

std::string Difference(const Json& value, const Json* before) {
    if (!before || !before->IsNumber() || !value.IsNumber() || before->AsNumber() == value.AsNumber()) return "";
    // With 12 now and 10 before, this gives a green " +2"; 7.5 against 10 gives a red " -2.5".
    // Seven significant digits hide rounding errors, so 0.3 against 0.1 reads +0.2.
    const double change = value.AsNumber() - before->AsNumber();
    return " " + Bold(change > 0 ? kGain : kLoss, fmt::format("{:+.7g}", change));
}

std::string Describe(const Json::Map& data, const Json::Map& before, Color titleColor, Color valueColor) {
    std::string text;
    for (const auto& [key, value] : data) {
        text += (text.empty() ? "" : "\n") + Bold(titleColor, key);
        if (value.IsList()) {
            // Elements go on lines of their own and get no difference, even when the earlier data
            // has the same list.
            for (const Json& element : value.AsList()) text += "\n" + Bold(valueColor, " - " + TextOf(element));
        } else {
            text += Bold(valueColor, " - " + TextOf(value)) + Difference(value, before.Find(key));
        }
    }
    return text;
}

}  // namespace

std::string GetDiscountText(int discount) {
    return fmt::format("-{}%", discount);
}

bool ContainSpecialSymbols(std::string_view input) {
    // Spaces and underscores count as special, so "a_b" gives true and "ab1" false. Empty input
    // gives false.
    return !std::ranges::all_of(DecodeUtf8(input), [](char32_t one) { return IsOfClass(one, std::ctype_base::alnum); });
}

bool ContainUpperCase(std::string_view input) {
    return std::ranges::any_of(DecodeUtf8(input), [](char32_t one) { return IsOfClass(one, std::ctype_base::upper); });
}

std::string ConvertCustomDataToReadableText(const Json::Map& data, Color titleColor, Color valueColor) {
    return Describe(data, {}, titleColor, valueColor);
}

std::string DescribeCustomDataChange(const Json::Map& data, const Json::Map& before, Color titleColor,
                                     Color valueColor) {
    return Describe(data, before, titleColor, valueColor);
}

}  // namespace vq::TextUtils
