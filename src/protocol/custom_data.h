#pragma once

#include "protocol/json_plugin.h"

namespace vq {

/// Base of the typed records that designers attach to items, stores, tasks and the like.
struct QuobBaseCustomData {
    RECORD(QuobBaseCustomData);
};

/// Each field with its value: the class's own first, then those of its bases.
template <std::derived_from<QuobBaseCustomData> T>
Json::Map ToDictionary(const T& data) {
    const Json values = ToJson(data);
    Json::Map fields;
    for (TypeGetter type = &TypeOf<T>; type; type = type().record.base) {
        for (const Field& field : type().record.fields) fields[field.key] = values.AsMap().ValueOr(field.key, {});
    }
    return fields;
}

struct TitleCustomData : QuobBaseCustomData {};
struct QuobStoreCustomData : QuobBaseCustomData {};
struct QuobStoreItemCustomData : QuobBaseCustomData {};

struct QuobBattlePassCustomData : QuobBaseCustomData {
    std::string Tag;
    RECORD(QuobBattlePassCustomData, Tag);
};

/// Base of the records that carry one, as its class's name and its JSON text, plain or in the envelope.
template <bool Compressed>
struct CustomDataCarrier {
    static constexpr bool CompressCustomData = Compressed;

    std::string CustomDataClassName;
    std::string CustomRawData;
    RECORD(CustomDataCarrier, CustomDataClassName, CustomRawData);

    /// Throws `InputError` when the text is no `T`.
    template <class T>
    T GetCustomData() const {
        return Compressed ? JsonPlugin::FromJsonDecompress<T>(CustomRawData) : JsonPlugin::FromJson<T>(CustomRawData);
    }
};
using ICustomData = CustomDataCarrier<false>;
using ICompressedCustomData = CustomDataCarrier<true>;

}  // namespace vq
