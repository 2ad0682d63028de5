/*
 * Changes and reads avatars through fab_. The methods hand Answer the caller's callback and, where
 * needed, a function that copies the server's answer into the result. When the signed-in player's
 * avatar is updated, that function also writes the cache, and a third function raises
 * OnAvatarUpdated after the callback. Purchases and grants leave the cached avatar alone.
 */
#include "game/accounts/profile/fab_profile.h"
#include "game/accounts/profile/profile_economy.h"
#include "game/accounts/profile/quob_profile_module.h"

namespace vq {

void QuobProfileModule::UpdateAvatarUrl(std::string url, Done<QuobUpdateAvatarUrlResult> done) {
    // The url is captured by copy because the answer may come after this method has returned. The
    // chained assignment puts the same text in the cache and in the result.
    const auto take = [=, this](auto&, auto& result) { result.Url = EditAvatar().AvatarURL = url; };
    fab_->SetAvatarUrl(ProfileID(), url,
                       Answer(done, take, [this](auto&) { OnAvatarUpdated.Raise(Avatar().value_or(AvatarInfo())); }));
}

void QuobProfileModule::UpdateAvatarID(std::string avatarID, Done<QuobUpdateAvatarIDResult> done) {
    const auto take = [=, this](FunctionUpdateAvatarIDResult& body, auto& result) {
        result.AvatarID = EditAvatar().AvatarID = avatarID;
        result.UpdatedStates = body.UpdatedStates;
    };
    fab_->UpdateProfileAvatarID(ProfileID(), avatarID, Answer(done, take, [this](auto&) {
                                    // The callback has already run and may have logged out, which
                                    // empties the cached avatar; listeners then get a blank
                                    // AvatarInfo.
                                    OnAvatarUpdated.Raise(Avatar().value_or(AvatarInfo()));
                                }));
}

void QuobProfileModule::PurchaseAvatar(std::string avatarID, Done<QuobPurchaseAvatarResult> done) {
    // Naming the base type for result limits the assignment to the server's part, so the
    // QuobBaseResult part keeps what it held.
    const auto take = [](FunctionPurchaseAvatarResult& body, FunctionPurchaseAvatarResult& result) {
        result = body;
        ProfileEconomy::Paid(body.AvatarPrice.CurrencyID);
    };
    fab_->PurchaseAvatar(ProfileID(), avatarID, Answer(done, take));
}

void QuobProfileModule::GrantAvatar(std::string avatarID, Done<QuobGrantAvatarResult> done) {
    fab_->GrantAvatar(ProfileID(), avatarID, Answer(done));
}

void QuobProfileModule::GetProfileAvatarID(std::string profileID, Done<QuobGetProfileAvatarIDResult> done) {
    fab_->GetProfileAvatarID(profileID, Answer(done, [](auto& body, auto& result) { result.AvatarID = body.Result; }));
}

void QuobProfileModule::GetProfileAvatarTable(Done<QuobGetProfileAvatarTableResult> done) {
    fab_->GetProfileAvatarTable(Answer(done, [](auto& table, auto& result) { result.Table = table; }));
}

void QuobProfileModule::GetProfileAvatarTableWithStates(Done<QuobGetProfileAvatarTableWithStatesResult> done) {
    fab_->GetProfileAvatarTableWithStates(
        ProfileID(), Answer(done, [](auto& table, auto& result) { result.TableWithStates = table; }));
}

}  // namespace vq
