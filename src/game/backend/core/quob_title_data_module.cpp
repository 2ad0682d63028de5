/*
 * Fetches all title data and decodes it through TitleDataContainer, into either the caller's
 * result or the module's cache.
 */
#include "game/backend/core/quob_title_data_module.h"

#include "game/backend/core/title_data_container.h"

namespace vq {

void QuobTitleDataModule::GetAllTitleData(Done<QuobGetAllTitleDataResult> done) {
    fab_->GetAllTitleData(
        Answer(done, [](auto& body, auto& result) { result.DataDictionary = TitleDataContainer(body.Data).GetAll(); }));
}

void QuobTitleDataModule::UpdateCacheFromServer(Done<> done) {
    // Runs as the fill step, so the cache is already replaced when done is called.
    fab_->GetAllTitleData(Answer(done, [this](auto& body, auto&) { ParseData(body.Data); }));
}

void QuobTitleDataModule::ParseData(const TextMap<std::string>& data) {
    cache_ = TitleDataContainer(data).GetAll();
}

}  // namespace vq
