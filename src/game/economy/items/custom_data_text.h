#pragma once

#include "base/error.h"
#include "protocol/economy/item_custom_data.h"

/// Reading the custom data of items, packs and upgrade levels, which comes as JSON in the envelope or out of it.
namespace vq::CustomDataText {

/// Null when the text is empty, or is neither.
Json Decode(std::string_view text);

/// None when the text holds no `T`.
template <class T>
std::optional<T> Read(std::string_view text) {
    const Json source = Decode(text);
    try {
        return source.IsNull() ? std::nullopt : std::optional(FromJson<T>(source));
    } catch (const InputError&) {
        return std::nullopt;
    }
}

/// Every field of the named class with its value in `source`; empty for an unknown class. Throws `InputError`.
Json::Map Fields(std::string_view className, const Json& source);

/// Leaves only what the game's own class adds to `QuobItemCustomData`.
Json::Map WithoutItemFlags(Json::Map fields);

}  // namespace vq::CustomDataText
