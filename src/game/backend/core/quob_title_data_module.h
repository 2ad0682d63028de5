#pragma once

#include "game/backend/core/fab_title_data.h"
#include "game/backend/core/quob_module.h"

namespace vq {

struct QuobGetAllTitleDataResult : QuobBaseResult {
    TextMap<QuobTitleData> DataDictionary;
};

template <class T>
struct QuobGetTitleDataResult : QuobBaseResult {
    T Data{};
    vq::QuobTitleData QuobTitleData;
};

/// The game-wide configuration that the server keeps by key.
class QuobTitleDataModule : public QuobModule {
public:
    /// These two ask the server and leave the cache alone.
    template <class T>
    void GetTitleDataByKey(std::string key, Done<QuobGetTitleDataResult<T>> done) {
        fab_->GetTitleDataByKey(key, Answer(done, [](auto& body, auto& result) {
                                    result.QuobTitleData = JsonPlugin::FromJsonDecompress<QuobTitleData>(body.RawData);
                                    result.Data = result.QuobTitleData.template GetCustomData<T>();
                                }));
    }
    void GetAllTitleData(Done<QuobGetAllTitleDataResult> done);

    void UpdateCacheFromServer(Done<> done);

    /// None for a key that is not cached. Throws `InputError` when the entry is no `T`.
    template <class T>
    std::optional<T> GetFromCacheByKey(std::string_view key) const {
        const QuobTitleData* entry = cache_.Find(key);
        return entry ? std::optional(entry->GetCustomData<T>()) : std::nullopt;
    }
    const TextMap<QuobTitleData>& GetAllFromCache() const { return cache_; }

    /// Replaces the cache from each key's stored value.
    void ParseData(const TextMap<std::string>& data);
    void ClearCache() { cache_.clear(); }

private:
    void Init() override { fab_ = &FabExecuter::Get<FabTitleData>(); }
    void OnLogout() override { ClearCache(); }

    IFabTitle* fab_ = nullptr;
    TextMap<QuobTitleData> cache_;
};
using ITitleModule = QuobTitleDataModule;

}  // namespace vq
