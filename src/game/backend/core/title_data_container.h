#pragma once

#include "base/error.h"
#include "protocol/title_data.h"

namespace vq {

/// Decoded title data, by key.
class TitleDataContainer {
public:
    TitleDataContainer() = default;
    /// From each key's stored value. One that cannot be decoded is left out: the title may hold other things too.
    explicit TitleDataContainer(const TextMap<std::string>& stored) {
        for (const auto& [key, value] : stored) {
            try {
                Add(key, JsonPlugin::FromJsonDecompress<QuobTitleData>(value));
            } catch (const InputError&) {
                continue;
            }
        }
    }

    void Add(std::string_view dataKey, QuobTitleData titleData) { TitleData[dataKey] = std::move(titleData); }
    void Add(const QuobTitleData& titleData) { Add(titleData.DataKey, titleData); }
    void Remove(std::string_view dataKey) { TitleData.Remove(dataKey); }
    const TextMap<QuobTitleData>& GetAll() const { return TitleData; }

    TextMap<QuobTitleData> TitleData;
};

}  // namespace vq
