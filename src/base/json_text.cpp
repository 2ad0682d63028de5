// The one source file that pays for the JSON library's header.
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <charconv>

#include "base/error.h"
#include "base/json.h"

namespace vq {
namespace {

using Library = nlohmann::ordered_json;

/// Builds a `Json` straight from the parser's events.
class TreeBuilder : public Library::json_sax_t {
public:
    Json root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    // Above 2^63 - 1 the value no longer fits `int64_t` and becomes a double, which may round it:
    // 9223372036854775809 turns into 9223372036854775808.
    bool number_unsigned(uint64_t value) override { return value > INT64_MAX ? Put(double(value)) : Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Map()); }
    bool start_array(size_t) override { return Open(Json::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Kept until the member's value arrives, when `NextSlot` moves it into the map.
    bool key(std::string& name) override {
        key_ = std::move(name);
        return true;
    }

    // The library's message quotes the text, which may hold a secret.
    bool parse_error(size_t position, const std::string&, const Library::exception&) override {
        throw InputError("malformed JSON at byte {}", position);
    }

private:
    static constexpr size_t kDeepest = 64;

    // Where the next value goes: the root, a new element of the innermost open list, or a new
    // member of the innermost open map under the key just read.
    Json& NextSlot() {
        if (open_.empty()) return root;
        Json& parent = *open_.back();
        return parent.IsList() ? parent.AsList().emplace_back() : parent.AsMap().Append(std::move(key_));
    }

    bool Put(Json value) {
        NextSlot() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        // The root counts too, so 64 containers may be open at once and the 65th throws. This also
        // bounds the recursion of `TextWriter` over a parsed tree.
        if (open_.size() == kDeepest) throw InputError("JSON is nested deeper than {}", kDeepest);
        open_.push_back(&(NextSlot() = std::move(container)));
        return true;
    }

    bool Close() {
        // `Append` does not look for an earlier equal key, so repeats are caught here, when the
        // map is complete. In a large map one sort costs less than a search for each member.
        if (open_.back()->IsMap()) RequireDistinctKeys(open_.back()->AsMap());
        open_.pop_back();
        return true;
    }

    void RequireDistinctKeys(const Json::Map& map) {
        keys_.clear();
        for (const auto& member : map) keys_.push_back(member.first);
        std::ranges::sort(keys_);
        if (std::ranges::adjacent_find(keys_) != keys_.end()) throw InputError("a JSON object has a key twice");
    }

    // The containers begun and not yet ended, outermost first. The pointers stay good because only
    // the innermost container grows, and its finished children have been popped by then.
    std::vector<Json*> open_;
    // Views of the keys in the map being checked, of use only within `RequireDistinctKeys`. As a
    // member it keeps its storage from one map to the next.
    std::vector<std::string_view> keys_;
    std::string key_;
};

/// Writes what the library's compact form writes, without building the library's tree first: every answer of the
/// service is written once as text, and most of it is names, strings and whole numbers.
class TextWriter {
public:
    explicit TextWriter(std::string& out) : out_(out) {}

    void Write(const Json& value) {
        if (value.IsNull()) {
            out_ += "null";
        } else if (value.IsBool()) {
            out_ += value.AsBool() ? "true" : "false";
        } else if (value.IsInteger()) {
            // The longest value, -9223372036854775808, takes 20 characters, so `to_chars` cannot
            // run out of room.
            char digits[24];
            out_.append(digits, std::to_chars(digits, std::end(digits), value.AsInteger()).ptr);
        } else if (value.IsNumber()) {
            // The library's shortest form of a fraction is kept as it is, since readers compare it.
            out_ += Library(value.AsNumber()).dump();
        } else if (value.IsText()) {
            WriteString(value.AsText());
        } else if (value.IsList()) {
            out_ += '[';
            for (const Json& element : value.AsList()) {
                if (&element != &value.AsList().front()) out_ += ',';
                Write(element);
            }
            out_ += ']';
        } else {
            out_ += '{';
            bool first = true;
            for (const auto& [key, member] : value.AsMap()) {
                if (!std::exchange(first, false)) out_ += ',';
                WriteString(key);
                out_ += ':';
                Write(member);
            }
            out_ += '}';
        }
    }

private:
    void WriteString(std::string_view text) {
        // Malformed UTF-8 is the library's to mend, so that the two never differ on it.
        if (!IsUtf8(text)) {
            out_ += Library(std::string(text)).dump(-1, ' ', false, Library::error_handler_t::replace);
            return;
        }
        out_ += '"';
        // Start of the run not yet copied. Bytes that need no escape are passed over and copied
        // together at the next escape or at the end: for `a"b` the escape at 1 copies `a` and sets
        // this to 2, and the last append copies `b`.
        size_t plain = 0;
        for (size_t at = 0; at < text.size(); ++at) {
            const auto byte = static_cast<unsigned char>(text[at]);
            if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
            out_.append(text.substr(plain, at - plain));
            plain = at + 1;
            switch (byte) {
                case '"': out_ += "\\\""; break;
                case '\\': out_ += "\\\\"; break;
                case '\b': out_ += "\\b"; break;
                case '\f': out_ += "\\f"; break;
                case '\n': out_ += "\\n"; break;
                case '\r': out_ += "\\r"; break;
                case '\t': out_ += "\\t"; break;
                default: out_ += fmt::format("\\u{:04x}", byte);
            }
        }
        out_.append(text.substr(plain));
        out_ += '"';
    }

    /// Whether every byte belongs to a well-formed sequence: no stray continuation, overlong form, surrogate, or
    /// code point past U+10FFFF.
    static bool IsUtf8(std::string_view text) {
        for (size_t at = 0; at < text.size();) {
            const auto lead = static_cast<unsigned char>(text[at]);
            if (lead < 0x80) {
                ++at;
                continue;
            }
            const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            // Leads below 0xC2 are continuation bytes or could only start overlong forms, and
            // those above 0xF4 would pass U+10FFFF. The length test keeps the loop below within
            // the text.
            if (lead < 0xC2 || lead > 0xF4 || at + length > text.size()) return false;
            // Keeps the lead's payload: five, four or three bits for lengths 2, 3 and 4. E2 82 AC
            // gives 2, then 0x82, then 0x20AC.
            char32_t point = lead & (0x7F >> length);
            for (size_t i = 1; i < length; ++i) {
                const auto next = static_cast<unsigned char>(text[at + i]);
                if ((next & 0xC0) != 0x80) return false;
                point = point << 6 | (next & 0x3F);
            }
            // A longer form than needed is refused: E0 80 AF decodes to 0x2F, below 0x800.
            const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
            if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
            at += length;
        }
        return true;
    }

    std::string& out_;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    // The result goes unused because a syntax error throws from `parse_error`. Text left over
    // after the value is such an error too.
    Library::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string Json::Text() const {
    std::string text;
    TextWriter(text).Write(*this);
    return text;
}

}  // namespace vq
