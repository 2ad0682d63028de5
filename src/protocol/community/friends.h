#pragma once

#include "protocol/accounts/profile_entity.h"
#include "protocol/server_call.h"

namespace vq {

struct FunctionGetFriendsListRequest : FunctionBaseRequest {
    QuobProfileConstraints Constraints;  ///< What each listed player comes with.
    RECORD(FunctionGetFriendsListRequest, Constraints);
};

struct FunctionGetSharedFriendsRequest : FunctionGetFriendsListRequest {
    std::string WithProfileID;  ///< The other player.
    RECORD(FunctionGetSharedFriendsRequest, WithProfileID);
};

struct FunctionFriendsRequest : FunctionBaseRequest {
    std::string FriendProfileID;  ///< Whom it is about.
    RECORD(FunctionFriendsRequest, FriendProfileID);
};

struct FunctionFriendsResult {
    int Max = 0;                      ///< The most the list may hold; 0 for shared friends.
    TextMap<ProfileEntity> Profiles;  ///< By id, in the order the friendships or requests were made.
    RECORD(FunctionFriendsResult, Max, Profiles);
};

struct FunctionFriendRequestResult {
    std::string FriendProfileID;
    RECORD(FunctionFriendRequestResult, FriendProfileID);
};

/// From the caller's side.
struct FunctionCheckFriendshipResult {
    std::string FriendProfileID;
    bool IsFriend = false;
    bool IsInRequestList = false;       ///< The other has asked the caller.
    bool WaitForProfileAccept = false;  ///< The caller has asked the other.
    RECORD(FunctionCheckFriendshipResult, FriendProfileID, IsFriend, IsInRequestList, WaitForProfileAccept);
};

/// The limits, kept in the title data under "QuobFriendsData" and read by the server alone.
struct FriendsMetaData {
    static constexpr int MAX_FRIEND_VALUE = 800;
    static constexpr int MAX_REQUESTED_VALUE = 200;
    static constexpr int MAX_FRIEND_DEFAULT = 80;
    static constexpr int MAX_REQUESTED_DEFAULT = 20;

    int MaxFriend = MAX_FRIEND_DEFAULT;        ///< Friends a player may have.
    int MaxRequested = MAX_REQUESTED_DEFAULT;  ///< Requests a player may have waiting for them.
    RECORD(FriendsMetaData, MaxFriend, MaxRequested);

    static FriendsMetaData Default() { return {}; }
    /// 0 or less is the default, and more than the most is the most.
    FriendsMetaData Effective() const;
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionFriendsRequest, FunctionFriendRequestResult> SendFriendRequestMethod{
    "SendFriendRequest"};
inline constexpr ServerCall<FunctionGetFriendsListRequest, FunctionFriendsResult> GetFriendsListMethod{
    "GetFriendsList"};
inline constexpr ServerCall<FunctionGetFriendsListRequest, FunctionFriendsResult> GetRequestedFriendsListMethod{
    "GetRequestedFriendsList"};
inline constexpr ServerCall<FunctionFriendsRequest, FunctionFriendRequestResult> AcceptFriendRequestMethod{
    "AcceptFriendRequest"};
inline constexpr ServerCall<FunctionFriendsRequest, FunctionFriendRequestResult> DeclineFriendRequestMethod{
    "DeclineFriendRequest"};
inline constexpr ServerCall<FunctionBaseRequest, FunctionBadgeResult> GetFriendsBadgeMethod{"GetFriendsBadge"};
inline constexpr ServerCall<FunctionFriendsRequest, FunctionFriendRequestResult> ForceAddFriendMethod{"ForceAddFriend"};
inline constexpr ServerCall<FunctionFriendsRequest, FunctionFriendRequestResult> RemoveFriendMethod{"RemoveFriend"};
inline constexpr ServerCall<FunctionFriendsRequest, FunctionCheckFriendshipResult> CheckFriendshipMethod{
    "CheckFriendship"};
inline constexpr ServerCall<FunctionGetSharedFriendsRequest, FunctionFriendsResult> GetSharedFriendsMethod{
    "GetSharedFriends"};

}  // namespace vq::ServerFunctions
