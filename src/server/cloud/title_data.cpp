#include "server/cloud/title_data.h"

#include "server/cloud/feature.h"

namespace vq::server {
namespace {

/// An entry as designers write it.
struct AuthoredEntry {
    std::string Class;
    Json Data;
    RECORD(AuthoredEntry, Class, Data);
};

struct StoredEntries {
    TextMap<std::string> byKey;
};

StoredEntries Pack(const TextMap<AuthoredEntry>& authored) {
    StoredEntries stored;
    for (const auto& [key, entry] : authored)
        stored.byKey[key] = JsonPlugin::ToJsonCompress(QuobTitleData{{entry.Class, entry.Data.Text()}, key});
    return stored;
}

FunctionGetAllTitleDataResult GetAll(Call& call) {
    return {PublicTitleData(call)};
}

FunctionTitleDataByKeyResult GetByKey(Call& call, const FunctionKeyRequest& request) {
    const TextMap<std::string> entries = PublicTitleData(call);
    const std::string* stored = entries.Find(request.Key);
    if (!stored) Refuse(ErrorCode::TITLE_DATA_NOT_FOUND, "Title data not found");
    return {request.Key, *stored};
}

}  // namespace

TextMap<std::string> PublicTitleData(Call& call) {
    return call.Get<StoredEntries>().byKey;
}

void AddTitleData(Features& features) {
    features.Provide(Pack(features.Document<TextMap<AuthoredEntry>>("TitleData")));
    features.Read(ServerFunctions::GetAllTitleDataMethod, Right::Player, GetAll);
    features.Read(ServerFunctions::GetTitleDataByKeyMethod, Right::Player, GetByKey);
}

}  // namespace vq::server
