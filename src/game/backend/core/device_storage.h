#pragma once

#include "base/files.h"
#include "protocol/json_plugin.h"

namespace vq {

/// Whole files in the game's data folder. A missing file is never an error. A path that would lead out of the folder,
/// and a write or a deletion that fails, throw `InputError`; a failed write leaves the old file as it was.
class DeviceStorage {
public:
    /// With its trailing "/".
    static std::string LocalFolderAbsolutePath();

    static void WriteFile(std::string_view relativePath, std::string_view bytes);
    static std::optional<std::string> ReadFile(std::string_view relativePath);
    static bool FileExists(std::string_view relativePath);
    static void Delete(std::string_view relativePath);

    static void WriteText(std::string_view relativePath, std::string_view text) { WriteFile(relativePath, text); }
    static std::string ReadText(std::string_view relativePath) { return ReadFile(relativePath).value_or(""); }
    static bool TextExists(std::string_view relativePath) { return FileExists(relativePath); }

    /// Takes a whole path, anywhere.
    static bool PathExists(const Path& path);

    template <class T>
    static std::optional<T> GetJsonFromDisk(std::string_view relativePath) {
        const std::optional<std::string> text = ReadFile(relativePath);
        return text ? std::optional(JsonPlugin::FromJson<T>(*text)) : std::nullopt;
    }
    template <class T>
    static void SaveJsonToDisk(const T& value, std::string_view relativePath) {
        WriteText(relativePath, JsonPlugin::ToJson(value));
    }
};

}  // namespace vq
