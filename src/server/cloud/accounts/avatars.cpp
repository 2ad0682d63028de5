/*
 * Works out which avatars of the title's table a player may wear, and changes the worn one, the
 * owned ones and the picture's address. GetStates joins the table with the player's level,
 * selection and rows of owned_avatars; Select and Purchase decide by those states, and answer with
 * a table computed again after their write. The selection and the picture's address are columns of
 * the profile, while ownership has a table of its own, to which purchases and operators' grants
 * both add through GrantAvatar.
 */
#include "server/cloud/accounts/avatars.h"

#include "protocol/accounts/avatars.h"
#include "server/cloud/accounts/levels.h"
#include "server/cloud/accounts/profile_details.h"
#include "server/cloud/economy/wallet.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

constexpr size_t kMaxUrlBytes = 1024;

// Serves both the title's avatars and their states, since either has an ID. The result refers into
// `avatars`, so it must not outlive that vector.
template <class Avatar>
const Avatar& Find(const std::vector<Avatar>& avatars, std::string_view id) {
    const auto found = std::ranges::find(avatars, id, &Avatar::ID);
    if (found == avatars.end()) Refuse(ErrorCode::AVATAR_NOT_FOUND, "Avatar not found");
    return *found;
}

AvatarsTableWithStates GetStates(Call& call) {
    const int level = LevelOf(call, call.profile);
    const std::string selected = AvatarOf(call, call.profile).AvatarID;
    const auto owned = call.db.All<std::string>("SELECT avatar FROM owned_avatars WHERE profile = ?", call.profile);
    AvatarsTableWithStates table;
    for (const QuobSpriteAvatar& avatar : call.Get<AvatarsTable>().Avatars) {
        QuobAvatarState& state = table.AvatarStates.emplace_back(avatar.ToState());
        // A granted avatar counts as purchased too, because both ways end in a row of
        // owned_avatars.
        state.Purchased = std::ranges::count(owned, avatar.ID) > 0;
        state.Selected = avatar.ID == selected;
        state.LockedByLevel = avatar.HasLevelLimit && level < avatar.LevelLimit;
        // Ownership overrides price and level. Otherwise an avatar without a price but with level
        // limit 10 is closed at level 9 and open at 10, while a purchasable one stays closed at
        // any level until it is bought.
        state.IsAvailable = state.Purchased || !(state.Purchasable || state.LockedByLevel);
    }
    return table;
}

// Returns a copy, because Find refers into a temporary table that is gone when this returns.
QuobAvatarState StateOf(Call& call, std::string_view id) {
    return Find(GetStates(call).AvatarStates, id);
}

void SetSelected(Call& call, std::string_view id) {
    call.db.Execute("UPDATE profiles SET avatar_id = ? WHERE id = ?", id, call.profile);
}

// The order of the title's table decides which avatar a new account wears. When none is available,
// the selection is left as it was.
void SelectFirstFree(Call& call) {
    const auto states = GetStates(call).AvatarStates;
    const auto first = std::ranges::find(states, true, &QuobAvatarState::IsAvailable);
    if (first != states.end()) SetSelected(call, first->ID);
}

FunctionUpdateAvatarIDResult Select(Call& call, const FunctionIDRequest& request) {
    if (!StateOf(call, request.ID).IsAvailable) Refuse(ErrorCode::AVATAR_NOT_AVAILABLE, "That avatar is not yours yet");
    SetSelected(call, request.ID);
    // Computed after the update, so that the Selected flags already show the new choice.
    return {request.ID, GetStates(call)};
}

FunctionPurchaseAvatarResult Purchase(Call& call, const FunctionIDRequest& request) {
    const QuobAvatarState avatar = StateOf(call, request.ID);
    if (!avatar.Purchasable) Refuse(ErrorCode::AVATAR_HAS_NO_PRICE, "That avatar is not for sale");
    // GrantAvatar ignores an avatar that is owned already, so without this check the player would
    // pay again for nothing.
    if (avatar.Purchased) Refuse(ErrorCode::ALREADY_PURCHASED, "You have that avatar already");
    if (avatar.LockedByLevel)
        Refuse(ErrorCode::AVATAR_NOT_AVAILABLE, fmt::format("That avatar needs level {}", avatar.LevelLimit));
    Wallet(call, call.profile).Spend(avatar.Price.CurrencyID, avatar.Price.CurrencyValue);
    GrantAvatar(call, call.profile, avatar.ID);
    return {avatar.ID, GetStates(call), avatar.Price};
}

// Asks for neither price nor level, which is why it is registered for operators alone.
FunctionGrantAvatarResult Grant(Call& call, const FunctionIDRequest& request) {
    GrantAvatar(call, call.profile, request.ID);
    return {request.ID, GetStates(call)};
}

/// The empty address takes the picture away.
void SetUrl(Call& call, const FunctionUpdateURLRequest& request) {
    RequireAtMost(kMaxUrlBytes, request.URL, "The address");
    // An address without one of the two web schemes is refused; the empty one skips the test,
    // since it clears the picture.
    if (!request.URL.empty() && !IsWebAddress(request.URL))
        Refuse(ErrorCode::INVALID_INPUT, "A picture's address must start with http:// or https://");
    call.db.Execute("UPDATE profiles SET avatar_url = ? WHERE id = ?", request.URL, call.profile);
}

ExecuteResult<std::string> GetSelected(Call& call) {
    return {.Result = AvatarOf(call, call.profile).AvatarID};
}

AvatarsTable GetTable(Call& call) {
    return call.Get<AvatarsTable>();
}

}  // namespace

// Looking the avatar up first refuses an ID that the title's table lacks, so no row is made for
// it. The primary key together with OR IGNORE turns a repeated grant into no change.
void GrantAvatar(Call& call, std::string_view profile, std::string_view avatar) {
    call.db.Execute("INSERT OR IGNORE INTO owned_avatars VALUES (?, ?)", profile,
                    Find(call.Get<AvatarsTable>().Avatars, avatar).ID);
}

void AddAvatars(Features& features) {
    features.Load<AvatarsTable>(TitleKeys::AvatarTable);
    features.Migrate("avatars", {R"(
        CREATE TABLE owned_avatars (
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            avatar TEXT NOT NULL,
            PRIMARY KEY (profile, avatar)
        ) WITHOUT ROWID)"});
    // Runs as part of making the account, so a player can have an avatar before ever choosing one.
    features.OnAccountCreated(SelectFirstFree);
    features.Read(ServerFunctions::GetProfileAvatarIDMethod, Right::Player, GetSelected);
    features.Read(ServerFunctions::GetProfileAvatarTableMethod, Right::Player, GetTable);
    features.Read(ServerFunctions::GetProfileAvatarTableWithStatesMethod, Right::Player, GetStates);
    features.Write(ServerFunctions::UpdateProfileAvatarIDMethod, Right::Owner, Select);
    features.Write(ServerFunctions::PurchaseProfileAvatarMethod, Right::Owner, Purchase);
    features.Write(ServerFunctions::GrantProfileAvatarMethod, Right::Operator, Grant);
    features.Write(ServerFunctions::UpdateProfileImageURLMethod, Right::Owner, SetUrl);
}

}  // namespace vq::server
