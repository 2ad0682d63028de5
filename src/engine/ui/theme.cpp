#include "engine/ui/theme.h"

#include "base/error.h"
#include "base/files.h"
#include "base/yaml.h"

namespace vq {
namespace {

Theme current;

const Json* FindPreset(std::string_view record, std::string_view key, const Json& name) {
    const auto* keys = current.presets.Find(record);
    const TextMap<Json>* choices = keys ? keys->Find(key) : nullptr;
    if (!choices) return nullptr;
    if (const Json* preset = choices->Find(name.AsText())) return preset;

    std::string allowed;
    for (const auto& [choice, fields] : *choices) allowed += (allowed.empty() ? "" : ", ") + choice;
    name.Fail(fmt::format("'{}' is no {} of {}; there are: {}", name.AsText(), key, record, allowed));
}

}  // namespace

void Theme::Load() {
    current = FromContent<Theme>(ReadYamlFile(ContentFolder() / "theme.yaml"));
    SetColorNames(FindColor);
    Reader::SetPresets(FindPreset);
}

const Theme& Theme::Current() {
    return current;
}

std::optional<Color> FindColor(std::string_view name) {
    const Color* named = current.colors.Find(name);
    return named ? *named : Color::Parse(name);
}

Color ThemeColor(std::string_view name) {
    const std::optional<Color> color = FindColor(name);
    if (!color) throw InputError("the theme has no colour '{}'", name);
    return *color;
}

}  // namespace vq
