#pragma once

#include <string>

#include "base/crypto.h"
#include "base/files.h"
#include "base/json.h"

namespace vq {

/// Typed values by key, kept in one file. A key that is absent or holds another type reads as the fallback.
class Preferences {
public:
    /// The device's two stores, which are saved on exit.
    static Preferences& Plain();
    static Preferences& Encrypted();

    /// Encrypted when there is a `key`. A damaged file is set aside, and the store starts empty.
    explicit Preferences(Path file, const SecretKey* key = nullptr);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, double(value)); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(std::string_view key) const { return values_.Contains(key); }
    void DeleteKey(std::string_view key) { changed_ |= values_.Remove(key); }
    void DeleteAll();
    /// Writes the file if anything has changed. A failure is logged, and the next call tries again.
    void Save();

private:
    void Set(std::string_view key, Json value);

    Path file_;
    const SecretKey* key_;
    Json::Map values_;
    bool changed_ = false;
};

}  // namespace vq
