/*
 * Holds one file of values in memory: it is read whole on construction, and `Save` writes it back
 * whole when `changed_` is set. With a key, the text is opened after reading and sealed before
 * writing.
 */
#include "engine/device/preferences.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/device/device.h"

namespace vq {

Preferences& Preferences::Plain() {
    return Device::Current().plain_;
}

Preferences& Preferences::Encrypted() {
    return Device::Current().encrypted_;
}

Preferences::Preferences(Path file, const SecretKey* key) : file_(std::move(file)), key_(key) {
    std::optional<std::string> text = ReadFile(file_);
    if (!text) return;
    try {
        // Throwing here sends a text that the key cannot open down the same way as one that does
        // not parse. `values_` is assigned only after both steps, so it stays empty in either
        // case.
        if (key_ && !(text = key_->Open(*text))) throw InputError("it cannot be decrypted");
        values_ = Json::Parse(*text).AsMap();
    } catch (const InputError& error) {
        SetAside(file_, error.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = values_.Find(key);
    return value && value->IsInteger() ? int(value->AsInteger()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json* value = values_.Find(key);
    // Integers are refused, so after `SetInt("volume", 3)` a `GetFloat("volume", 1)` gives 1.
    return value && value->IsNumber() && !value->IsInteger() ? float(value->AsNumber()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    const Json* value = values_.Find(key);
    return value && value->IsText() ? value->AsText() : std::move(fallback);
}

void Preferences::Set(std::string_view key, Json value) {
    Json& stored = values_[key];
    // Compared before the move below replaces the old value. Setting an equal value does not mark
    // the store as changed.
    changed_ |= stored != value;
    stored = std::move(value);
}

void Preferences::DeleteAll() {
    values_.clear();
    changed_ = true;
}

void Preferences::Save() {
    if (!changed_) return;
    // `~Device` calls this, and an exception that left a destructor would end the program.
    try {
        const std::string text = Json(values_).Text();
        ReplaceFile(file_, key_ ? key_->Seal(text) : text);
        changed_ = false;
    } catch (const InputError& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace vq
