/*
 * Serves the title's data from two layers: the authored document, packed once at start, and the
 * `title_overlay` table, whose rows replace an entry's data while the server runs. `AddTitleData`
 * provides the packed entries, and `PublicTitleData` lays the rows over a copy of them for each
 * call, so the shared entries stay as they were packed.
 */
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
    TextMap<std::string> classes;  ///< Of each entry's data, by key.
};

StoredEntries Pack(const TextMap<AuthoredEntry>& authored) {
    StoredEntries stored;
    for (const auto& [key, entry] : authored) {
        // The data goes in as a string that holds JSON text, so a reader parses twice: {"a":1}
        // travels as "{\"a\":1}".
        stored.byKey[key] = JsonPlugin::ToJsonCompress(QuobTitleData{{entry.Class, entry.Data.Text()}, key});
        stored.classes[key] = entry.Class;
    }
    return stored;
}

FunctionGetAllTitleDataResult GetAll(Call& call) {
    return {PublicTitleData(call)};
}

FunctionTitleDataByKeyResult GetByKey(Call& call, const FunctionKeyRequest& request) {
    // Built in full even for one key, so that both methods give the same answer for an entry.
    const TextMap<std::string> entries = PublicTitleData(call);
    const std::string* stored = entries.Find(request.Key);
    if (!stored) Refuse(ErrorCode::TITLE_DATA_NOT_FOUND, "Title data not found");
    return {request.Key, *stored};
}

}  // namespace

TextMap<std::string> PublicTitleData(Call& call) {
    const StoredEntries& stored = call.Get<StoredEntries>();
    TextMap<std::string> entries = stored.byKey;
    for (const auto& [key, value] : call.db.All<std::string, std::string>(
             "SELECT key, value FROM title_overlay WHERE kind = ?", TitleOverlay::TitleData)) {
        const std::string* named = stored.classes.Find(key);
        // A row can replace an entry's data but not add an entry, since the class comes only from
        // the document.
        if (!named) continue;
        entries[key] =
            JsonPlugin::ToJsonCompress(QuobTitleData{{*named, FromJson<std::string>(Json::Parse(value))}, key});
    }
    return entries;
}

// The packed keys are enough here, as the overlay adds none.
bool HasTitleData(const Features& features, std::string_view key) {
    return features.Get<StoredEntries>().byKey.Contains(key);
}

namespace TitleOverlay {

std::optional<Json> Find(Call& call, std::string_view kind, std::string_view key) {
    const std::optional<std::string> text =
        call.db.One<std::string>("SELECT value FROM title_overlay WHERE kind = ? AND key = ?", kind, key);
    return text ? std::optional(Json::Parse(*text)) : std::nullopt;
}

// `REPLACE` relies on the table's primary key: a second value for the same kind and key takes the
// place of the first.
void Set(Call& call, std::string_view kind, std::string_view key, const Json& value) {
    call.db.Execute("REPLACE INTO title_overlay VALUES (?, ?, ?)", kind, key, value.Text());
}

}  // namespace TitleOverlay

void AddTitleData(Features& features) {
    features.Provide(Pack(features.Document<TextMap<AuthoredEntry>>("TitleData")));
    features.Migrate("title_overlay", {R"(
        CREATE TABLE title_overlay (
            kind TEXT NOT NULL,
            key TEXT NOT NULL,
            value TEXT NOT NULL,
            PRIMARY KEY (kind, key)
        ) WITHOUT ROWID)"});
    features.Read(ServerFunctions::GetAllTitleDataMethod, Right::Player, GetAll);
    features.Read(ServerFunctions::GetTitleDataByKeyMethod, Right::Player, GetByKey);
}

}  // namespace vq::server
