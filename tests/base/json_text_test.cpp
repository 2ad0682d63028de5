/*
 * Holds Json's own writer to the output of nlohmann's ordered_json, byte for byte, for well-formed
 * documents, chosen malformed UTF-8 and random bytes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "base/json.h"

namespace vq {
namespace {

/// What the JSON library writes for the same value, which peers and stored answers have always had.
std::string LibraryText(std::string_view text) {
    // Compact output, with non-ASCII characters left as they are and invalid UTF-8 replaced by
    // U+FFFD.
    return nlohmann::ordered_json::parse(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Takes the bytes as one string value, where the string_view overload parses them as JSON. The
// argument's type alone picks between the two.
std::string LibraryText(const std::string& raw) {
    return nlohmann::ordered_json(raw).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

TEST(JsonText, WritesWhatTheLibraryWrites) {
    for (
        const std::string_view text : {
            R"(null)",
            R"({"a":[1,-2,9223372036854775807,-9223372036854775808,true,false,null],"b":{},"c":[]})",
            R"({"Name":"Pégase 🐴","Quote":"say \"hi\"","Path":"a\\b/c","Lines":"1\n2\r\t\b\f","Low":"\u0001\u001f\u007f"})",
            R"([0.1,1.0,-2.5e-7,1e21,123456789.125,3.14159265358979])",
            R"({"nested":[[[{"x":[]}]]],"empty":""})",
        }) {
        EXPECT_EQ(Json::Parse(text).Text(), LibraryText(text)) << text;
    }
}

TEST(JsonText, MendsMalformedUtf8AsTheLibraryDoes) {
    // In turn: a byte that is never valid, a sequence cut off at the end, an overlong form, a
    // surrogate, a code point above U+10FFFF, a sequence broken off by a space, and stray
    // continuation bytes.
    for (const std::string& raw :
         {std::string("\xff"), std::string("a\xc3"), std::string("\xc0\xaf"), std::string("\xed\xa0\x80"),
          std::string("\xf4\x90\x80\x80"), std::string("ok \xe2\x82 then"), std::string("\x80\x80x")}) {
        EXPECT_EQ(Json(raw).Text(), LibraryText(raw));
    }
    // A fixed seed makes a failing round come back in every run.
    std::mt19937 luck(7);
    for (int round = 0; round < 2000; ++round) {
        std::string raw(luck() % 12, '\0');
        // About a third of the bytes fall below 0x30, among them control characters and the quote;
        // the rest are 0x80 or above.
        for (char& byte : raw) byte = static_cast<char>(luck() % 3 == 0 ? luck() % 0x30 : 0x80 + luck() % 0x80);
        ASSERT_EQ(Json(raw).Text(), LibraryText(raw)) << round;
    }
}

}  // namespace
}  // namespace vq
