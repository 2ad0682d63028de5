#pragma once

#include "engine/device/preferences.h"

namespace vq {

/// The game's settings store: the only way to the encrypted preferences. A key here has nothing to do with the same
/// key in `Preferences::Plain`. Writers call `Save` after each change.
class ZyvPrefBase {
public:
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0) { return Store().GetFloat(key, defaultValue); }
    static void SetString(std::string_view key, std::string value) { Store().SetString(key, std::move(value)); }
    static std::string GetString(std::string_view key, std::string defaultValue = {}) {
        return Store().GetString(key, std::move(defaultValue));
    }
    static void SetBool(std::string_view key, bool value) { SetInt(key, value); }
    static bool GetBool(std::string_view key) { return GetInt(key) == 1; }

    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Save(); }

private:
    static Preferences& Store() { return Preferences::Encrypted(); }
};

}  // namespace vq
