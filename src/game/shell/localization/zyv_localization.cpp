/*
 * Keeps one table of texts for the current language and fills labels and images from it. A
 * component's lookup records its object and loads the table if needed; setting a language reloads
 * the table and has the recorded objects look up their keys again. A failed load leaves the table
 * empty and the loaded flag unset, so the next lookup by an object tries again.
 */
#include "game/shell/localization/zyv_localization.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/content/content_files.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vq {
namespace {

constexpr std::string_view kSeparator = " = ";

/// Takes what precedes the next separator off `line`; none once the last part has been taken.
std::optional<std::string_view> TakePart(std::optional<std::string_view>& line) {
    if (!line) return std::nullopt;
    const size_t end = line->find(kSeparator);
    // For "k = v" the first call returns "k" and leaves "v", and the second returns "v" and leaves
    // none. A line without a separator is used up by the first call, which is how `LoadFrom`
    // recognises it.
    if (end == std::string_view::npos) return std::exchange(line, std::nullopt);
    return std::exchange(line, line->substr(end + kSeparator.size()))->substr(0, end);
}

std::string WithLineBreaks(std::string text) {
    // The file holds a backslash and an n, since a real line break would end the entry.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

void ZyvLocalization::language(std::string name) {
    chosenLanguage_ = std::move(name);
    localizationLoaded = false;
    Load();
    // Iterates over a copy, because `LoadKey` leads to `Get`, which erases from and appends to
    // `localized_`.
    for (SceneObject* object : std::vector(localized_)) {
        if (auto* localize = object ? object->GetComponent<ZyvLocalize>() : nullptr) localize->LoadKey();
    }
}

void ZyvLocalization::LoadLocalization() {
    if (localizationLoaded) return;
    currentLanguage = chosenLanguage_ ? *chosenLanguage_ : Device::Language();
    dictionary.clear();
    const std::string path = filePath + currentLanguage;
    if (const auto file = ContentFiles::ReadText("texts", path + ".txt")) return LoadFrom(*file);
    Log::Warning("[Localization] Localization not found: {}", path);
}

void ZyvLocalization::LoadFrom(std::string_view file) {
    dictionary.clear();
    for (std::optional<std::string_view> line : Split(file, '\n')) {
        const std::string_view key = *TakePart(line);
        // Blank lines and others without a separator are skipped.
        if (!line) continue;
        std::string value(*TakePart(line));
        while (const auto part = TakePart(line)) {
            // A value may itself contain the separator, so later parts are joined back on, except
            // repeats of the key or of the value so far. "k = a = b" gives "a = b", while "k = a =
            // a" gives "a".
            if (*part != key && *part != value) value.append(kSeparator).append(*part);
        }
        // The first entry for a key wins.
        if (dictionary.Contains(key)) {
            Log::Warning("[Localization] Identical keys ({}) found while loading localization", key);
        } else {
            dictionary[key] = WithLineBreaks(std::move(value));
        }
    }
    localizationLoaded = true;
}

std::string ZyvLocalization::Get(const std::string& key) {
    if (localizationLoaded) return LookUp(key).value_or(key);
    Log::Warning("[Localization] Localization hasn't been loaded yet.");
    return key;
}

std::optional<std::string> ZyvLocalization::Get(SceneObject& object, const std::string& key) {
    // Drops destroyed objects as well as this one's earlier entry, so that each object is listed
    // once.
    std::erase_if(localized_, [&](const SceneObject* known) { return !known || known == &object; });
    localized_.emplace_back(&object);
    Load();
    return localizationLoaded ? LookUp(key) : std::nullopt;
}

void ZyvLocalization::Set(const std::string& key, std::string value) {
    // Loading first matters: a later first load would clear the table and lose the new value.
    // Setting a language still discards it.
    Load();
    dictionary[key] = std::move(value);
}

std::optional<std::string> ZyvLocalization::LookUp(const std::string& key) {
    if (const std::string* value = dictionary.Find(key)) return *value;
    Log::Warning("[Localization] Could not find the key {}", key);
    return std::nullopt;
}

template <class T>
std::shared_ptr<T> ZyvLocalize::FindPicture() {
    // The table's "FilePath" entry is put in front of each picture's name; without one, the name
    // is used alone.
    filePath = ZyvLocalization::Get(Object(), "FilePath").value_or("");
    const std::optional<std::string> name = ZyvLocalization::Get(Object(), Key);
    return name ? FindAsset<T>(filePath + *name) : nullptr;
}

void ZyvLocalize::LoadKey() {
    if (Text* label = GetComponent<Text>()) {
        // If there is no entry, the label is left untouched and `Ek` is not added either.
        if (const auto value = ZyvLocalization::Get(Object(), Key.empty() ? label->GetText() : Key))
            label->SetText(Device::Language() == "Arabic" ? Ek + *value : *value + Ek);
    } else if (Image* image = GetComponent<Image>()) {
        image->SetSprite(FindPicture<Sprite>());
    } else if (RawImage* raw = GetComponent<RawImage>()) {
        raw->SetTexture(FindPicture<Texture>());
    }
}

}  // namespace vq
