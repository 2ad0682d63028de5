/*
 * Describes the pictures that a player can choose, first as a plain table and then as it stands
 * for one player, with the calls that read and change that standing. `ToState` leads from the
 * first form to the second. Selecting, buying and granting each answer with the id concerned and
 * the updated states, in the same shape that the read with states returns.
 */
#pragma once

#include "protocol/economy/currency.h"
#include "protocol/server_call.h"

namespace vq {

// Declared ahead because `ToState` returns it, while the type itself derives from
// `QuobSpriteAvatar` and so must come later.
struct QuobAvatarState;

/// One of the pictures that a player can choose.
struct QuobSpriteAvatar {
    std::string ID;  ///< Also its key in `AvatarIcons`.
    bool HasLevelLimit = false;
    int LevelLimit = 0;
    bool Purchasable = false;
    QuobPrice Price;
    RECORD(QuobSpriteAvatar, ID, HasLevelLimit, LevelLimit, Purchasable, Price);

    QuobAvatarState ToState() const;
};

/// The same, as it stands for one player.
struct QuobAvatarState : QuobSpriteAvatar {
    bool IsAvailable = false;  ///< It can be selected now.
    bool Purchased = false;    ///< Bought or granted.
    bool Selected = false;
    bool LockedByLevel = false;
    // Lists only the fields added here; the inherited ones are in the base's own `RECORD`.
    RECORD(QuobAvatarState, IsAvailable, Purchased, Selected, LockedByLevel);
};

// Defined here because the return type has to be complete. The base part is copied and the four
// flags stay false, so the caller must set those that hold for the player.
inline QuobAvatarState QuobSpriteAvatar::ToState() const {
    return {*this};
}

struct AvatarsTable {
    std::vector<QuobSpriteAvatar> Avatars;
    RECORD(AvatarsTable, Avatars);
};

struct AvatarsTableWithStates {
    std::vector<QuobAvatarState> AvatarStates;
    RECORD(AvatarsTableWithStates, AvatarStates);
};

struct FunctionUpdateURLRequest : FunctionBaseRequest {
    std::string URL;
    RECORD(FunctionUpdateURLRequest, URL);
};

struct FunctionUpdateAvatarIDResult {
    std::string SelectedAvatarID;
    AvatarsTableWithStates UpdatedStates;
    RECORD(FunctionUpdateAvatarIDResult, SelectedAvatarID, UpdatedStates);
};

struct FunctionPurchaseAvatarResult {
    std::string PurchasedAvatarID;
    AvatarsTableWithStates UpdatedStates;
    QuobPrice AvatarPrice;
    RECORD(FunctionPurchaseAvatarResult, PurchasedAvatarID, UpdatedStates, AvatarPrice);
};

struct FunctionGrantAvatarResult {
    std::string GrantedAvatarID;
    AvatarsTableWithStates UpdatedStates;
    RECORD(FunctionGrantAvatarResult, GrantedAvatarID, UpdatedStates);
};

/// Whether a picture may be fetched from there: http and https only.
inline bool IsWebAddress(std::string_view url) {
    const std::string lower = ToLower(url);
    // Any byte up to 0x20, such as a blank, tab or line break, refuses the address wherever it
    // stands. Read as unsigned, the UTF-8 bytes from 0x80 up cannot turn negative and be refused
    // with them.
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char symbol) { return symbol <= ' '; });
}

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionBaseRequest, ExecuteResult<std::string>> GetProfileAvatarIDMethod{
    "GetProfileAvatarID"};
inline constexpr ServerCall<FunctionBaseRequest, AvatarsTable> GetProfileAvatarTableMethod{"GetProfileAvatarTable"};
inline constexpr ServerCall<FunctionBaseRequest, AvatarsTableWithStates> GetProfileAvatarTableWithStatesMethod{
    "GetProfileAvatarTableWithStates"};
// This call and the next two take the same request type, so only the call's name tells selecting,
// buying and granting apart.
inline constexpr ServerCall<FunctionIDRequest, FunctionUpdateAvatarIDResult> UpdateProfileAvatarIDMethod{
    "UpdateProfileAvatarID"};
inline constexpr ServerCall<FunctionIDRequest, FunctionPurchaseAvatarResult> PurchaseProfileAvatarMethod{
    "PurchaseProfileAvatar"};
inline constexpr ServerCall<FunctionIDRequest, FunctionGrantAvatarResult> GrantProfileAvatarMethod{
    "GrantProfileAvatar"};
inline constexpr ServerCall<FunctionUpdateURLRequest, FunctionEmptyResult> UpdateProfileImageURLMethod{
    "UpdateProfileImageURL"};

}  // namespace vq::ServerFunctions
