#pragma once

#include "protocol/title_data.h"
#include "server/cloud/call.h"

namespace vq::server {

/// The title data that players may read: each key's `QuobTitleData`, in the envelope.
TextMap<std::string> PublicTitleData(Call& call);
/// Whether the title data has that key.
bool HasTitleData(const Features& features, std::string_view key);

/// What live events change of the title, stored over its documents, which never change. A value stays until it is
/// set again.
namespace TitleOverlay {

inline constexpr std::string_view Store = "store";           ///< By store id: whether it is open.
inline constexpr std::string_view StoreItem = "store-item";  ///< By "store/item": whether it is on sale.
inline constexpr std::string_view StorePrice =
    "store-price";                                        ///< By "store/item": the prices that replace the title's.
inline constexpr std::string_view Calendar = "calendar";  ///< By calendar id: whether it is offered.
inline constexpr std::string_view ExperienceFactor = "experience-factor";  ///< Under "": multiplies profile experience.
inline constexpr std::string_view TitleData = "title-data";  ///< By key: the JSON text that replaces the entry's data.

std::optional<Json> Find(Call& call, std::string_view kind, std::string_view key);
template <class T>
std::optional<T> Read(Call& call, std::string_view kind, std::string_view key) {
    std::optional<Json> value = Find(call, kind, key);
    return value ? std::optional(FromJson<T>(*value)) : std::nullopt;
}
template <class T>
T ReadOr(Call& call, std::string_view kind, std::string_view key, T fallback) {
    return Read<T>(call, kind, key).value_or(std::move(fallback));
}
void Set(Call& call, std::string_view kind, std::string_view key, const Json& value);

}  // namespace TitleOverlay

}  // namespace vq::server
