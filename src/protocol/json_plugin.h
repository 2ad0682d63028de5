#pragma once

#include "base/compressor.h"
#include "base/fields.h"

/// Records as JSON text, plain or inside the envelope. The readers throw `InputError`, and never take one form for
/// the other.
namespace vq::JsonPlugin {

inline constexpr std::string_view EMPTY_JSON = "{}";

template <class T>
std::string ToJson(const T& value) {
    return vq::ToJson(value).Text();
}

template <class T>
std::string ToJsonCompress(const T& value) {
    return Compressor::Compress(JsonPlugin::ToJson(value));
}

/// With `Json` for `T`, these two read a type that is known only at run time.
template <class T>
T FromJson(std::string_view rawData) {
    return vq::FromJson<T>(Json::Parse(rawData));
}

template <class T>
T FromJsonDecompress(std::string_view rawData, size_t maxBytes = Compressor::kMaxBytes) {
    return vq::FromJson<T>(Json::Parse(Compressor::Decompress(rawData, maxBytes)));
}

/// Only a test of shape: whether the text is bracketed as an object or a list.
inline bool IsValidJson(std::string_view text) {
    text = Trim(text);
    return (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('[') && text.ends_with(']'));
}

}  // namespace vq::JsonPlugin
