/*
 * Turns YAML into a Json tree whose values carry their file and line, so that later errors can
 * point at the source. ParseYaml has yaml-cpp build the nodes, Convert walks them recursively, and
 * Scalar decides the type of each single value. Exceptions from yaml-cpp are rethrown as
 * InputError, so callers meet one kind of error for bad input.
 */
#include "base/yaml.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <mutex>
#include <set>

#include "base/error.h"
#include "base/text.h"

namespace vq {
namespace {

/// Values point at their file's name, so the names last as long as the process.
const char* KeepName(std::string_view name) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(mutex);
    // Elements of a std::set do not move when others are added, so pointers handed out earlier
    // stay valid. A name seen before gives the same pointer again.
    return names.emplace(name).first->c_str();
}

Json Scalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp tags quoted scalars with "!", so a quoted "42" stays a text while a plain 42 goes
    // on to become a number.
    if (node.Tag() == "!") return text;
    if (text == "true" || text == "false") return text == "true";
    // Whole numbers are tried before doubles, so that large integers keep all their digits. 7
    // becomes an integer and 7.5 a double, while inf and nan stay texts.
    if (const auto whole = ParseNumber<int64_t>(text)) return *whole;
    if (const auto number = ParseNumber<double>(text); number && std::isfinite(*number)) return *number;
    return text;
}

Json Convert(const YAML::Node& node, const char* file, int line) {
    Json value;
    // A null node matches none of the branches and yields a default Json.
    if (node.IsScalar()) {
        value = Scalar(node);
    } else if (node.IsSequence()) {
        Json::List list;
        for (const YAML::Node& element : node) list.push_back(Convert(element, file, element.Mark().line + 1));
        value = std::move(list);
    } else if (node.IsMap()) {
        Json::Map map;
        for (const auto& member : node) {
            const std::string& key = member.first.Scalar();
            // A member takes the line of its key, since a nested value may start further down.
            // Marks count from 0, hence the + 1.
            Json converted = Convert(member.second, file, member.first.Mark().line + 1);
            // Reported through the second value, which already carries the line of the repeated
            // key.
            if (map.Contains(key)) converted.Fail(fmt::format("'{}' is given twice", key));
            map.Append(key) = std::move(converted);
        }
        value = std::move(map);
    }
    value.source = {file, line};
    return value;
}

}  // namespace

Json ParseYaml(const std::string& text, std::string_view fileName) {
    try {
        return Convert(YAML::Load(text), KeepName(fileName), 1);
    } catch (const YAML::Exception& error) {
        throw InputError("{}:{}: {}", fileName, error.mark.line + 1, error.msg);
    }
}

Json ReadYamlFile(const Path& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw InputError("cannot read {}", path.string());
    return ParseYaml(*text, path.string());
}

}  // namespace vq
