#pragma once

#include "engine/scene/component.h"

namespace vq {

/// The game's own texts by key, from content/texts/Lang/<language>.txt, whose lines read `key = value`.
class ZyvLocalization {
public:
    static inline std::string filePath = "Lang/";

    /// The English name of the language that was loaded last.
    static const std::string& language() { return currentLanguage; }
    /// Loads that language in place of the device's, and refreshes every localised object.
    static void language(std::string name);

    static void Load() { LoadLocalization(); }
    /// Unless a language is loaded already.
    static void LoadLocalization();
    /// Takes the text of a language file as the table.
    static void LoadFrom(std::string_view file);

    /// The key itself when it has no text, or nothing has been loaded yet.
    static std::string Get(const std::string& key);
    /// Loads if need be, and refreshes `object` whenever the language is set.
    static std::optional<std::string> Get(SceneObject& object, const std::string& key);
    /// Changes the table, and not the file.
    static void Set(const std::string& key, std::string value);

private:
    static std::optional<std::string> LookUp(const std::string& key);

    static inline TextMap<std::string> dictionary;
    static inline bool localizationLoaded = false;
    static inline std::string currentLanguage;
    static inline std::optional<std::string> chosenLanguage_;
    static inline std::vector<Ref<SceneObject>> localized_;
};

/// Fills the label, image or raw image on its object from `ZyvLocalization`. A label without an entry keeps its text.
class ZyvLocalize : public Component {
public:
    std::string Key;  ///< Empty for the label's own text.
    std::string Ek;   ///< Extra text that follows a label's, in reading order.
    COMPONENT(ZyvLocalize, Key, Ek);

    void LoadKey();
    OPERATIONS(LoadKey);

private:
    void OnCreate() override { LoadKey(); }

    /// Null when the language has none.
    template <class T>
    std::shared_ptr<T> FindPicture();

    std::string filePath;  ///< The language's folder of pictures.
};

}  // namespace vq
