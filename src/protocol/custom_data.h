#pragma once

#include "protocol/json_plugin.h"

namespace vq {

/// Base of the typed records that designers attach to items, stores, tasks and the like.
struct QuobBaseCustomData {
    RECORD(QuobBaseCustomData);
};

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
