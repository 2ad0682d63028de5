/*
 * Serves a player's private dialogs from chat_dialogs, where a pair of players has one row for
 * each side. Chats::Post writes those rows as private messages go out; the handlers here list
 * them, count the unread ones and reset a badge, always for call.profile as the owner.
 */
#include "server/cloud/community/chats.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

constexpr int kMostDialogs = 100;

ChatDialogEntry EntryOf(Call& call, const std::string& interlocutor, ChatMessage last, int badge) {
    return {Chats::MemberOf(call, interlocutor), std::move(last), badge};
}

FunctionGetDialogListResult List(Call& call) {
    FunctionGetDialogListResult result;
    for (auto& [interlocutor, last, badge] : call.db.All<std::string, ChatMessage, int>(
             "SELECT interlocutor, last, badge FROM chat_dialogs WHERE owner = ? ORDER BY updated DESC LIMIT ?",
             call.profile, kMostDialogs))
        result.DialogList.push_back(EntryOf(call, interlocutor, std::move(last), badge));
    return result;
}

FunctionBadgeResult Badge(Call& call) {
    // Counts dialogs, not messages: badges of 3, 2 and 0 give 2.
    return {
        call.db.One<int>("SELECT count(*) FROM chat_dialogs WHERE owner = ? AND badge > 0", call.profile).value_or(0)};
}

ChatDialogEntry Clear(Call& call, const FunctionIDRequest& request) {
    // RETURNING makes the reset and the lookup one statement, so a dialog that isn't there yields
    // no row and is refused below.
    const auto last = call.db.One<ChatMessage>(
        "UPDATE chat_dialogs SET badge = 0 WHERE owner = ? AND interlocutor = ? RETURNING last", call.profile,
        request.ID);
    if (!last) Refuse(ErrorCode::DIALOG_NOT_FOUND, "There is no such dialog");
    return EntryOf(call, request.ID, *last, 0);
}

}  // namespace

void AddChatDialogs(Features& features) {
    // The primary key is what the ON CONFLICT in Chats::Post meets, so both must keep the same
    // pair of columns.
    features.Migrate("chat_dialogs", {R"(
        CREATE TABLE chat_dialogs (
            owner TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            interlocutor TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            badge INTEGER NOT NULL,
            updated INTEGER NOT NULL,
            last TEXT NOT NULL,
            PRIMARY KEY (owner, interlocutor)
        ) WITHOUT ROWID)"});
    features.Read(ServerFunctions::GetDialogListMethod, Right::Owner, List);
    features.Read(ServerFunctions::GetDialogBadgeMethod, Right::Owner, Badge);
    features.Write(ServerFunctions::ClearDialogBadgeMethod, Right::Owner, Clear);
}

}  // namespace vq::server
