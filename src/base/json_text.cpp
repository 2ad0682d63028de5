// The one source file that pays for the JSON library's header.
#include <nlohmann/json.hpp>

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
    bool number_unsigned(uint64_t value) override { return value > INT64_MAX ? Put(double(value)) : Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Map()); }
    bool start_array(size_t) override { return Open(Json::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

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
        if (open_.size() == kDeepest) throw InputError("JSON is nested deeper than {}", kDeepest);
        open_.push_back(&(NextSlot() = std::move(container)));
        return true;
    }

    bool Close() {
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

    std::vector<Json*> open_;
    std::vector<std::string_view> keys_;
    std::string key_;
};

Library ToLibrary(const Json& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsInteger()) return value.AsInteger();
    if (value.IsNumber()) return value.AsNumber();
    if (value.IsText()) return value.AsText();
    if (value.IsList()) {
        Library list = Library::array();
        for (const Json& element : value.AsList()) list.push_back(ToLibrary(element));
        return list;
    }
    if (value.IsMap()) {
        Library::object_t map;
        map.reserve(value.AsMap().size());
        for (const auto& [key, member] : value.AsMap()) map.emplace_back(key, ToLibrary(member));
        return map;
    }
    return nullptr;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    Library::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string Json::Text() const {
    return ToLibrary(*this).dump(-1, ' ', false, Library::error_handler_t::replace);
}

}  // namespace vq
