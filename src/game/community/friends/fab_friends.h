/*
 * Turns each friends call into one server function call: the arguments are packed into a request
 * struct, and Execute gets it with the method's constant and the caller's reply. The class adds no
 * fields and checks no argument, so an empty id is passed on as it is. The calls that name one
 * other player share a request shape and differ in the method constant alone.
 */
#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/community/friends.h"

namespace vq {

/// The friends' calls, the player's profile id first.
class FabFriends : public FabExecuter {
public:
    using ID = const std::string&;
    using Constraints = const QuobProfileConstraints&;

    void GetFriendsList(ID profile, Constraints constraints, Reply<FunctionFriendsResult> reply) {
        // The inner braces fill the nested part of the request that holds the profile; the
        // constraints come after it.
        Execute(ServerFunctions::GetFriendsListMethod, FunctionGetFriendsListRequest{{profile}, constraints}, reply);
    }
    void GetRequestedFriendsList(ID profile, Constraints constraints, Reply<FunctionFriendsResult> reply) {
        Execute(ServerFunctions::GetRequestedFriendsListMethod, FunctionGetFriendsListRequest{{profile}, constraints},
                reply);
    }
    // Both ids have the same type, so the compiler does not catch a swap: the player who acts
    // comes first, the other player second.
    void SendFriendsRequest(ID profile, ID friendID, Reply<FunctionFriendRequestResult> reply) {
        Execute(ServerFunctions::SendFriendRequestMethod, FunctionFriendsRequest{{profile}, friendID}, reply);
    }
    void RemoveFriend(ID profile, ID friendID, Reply<FunctionFriendRequestResult> reply) {
        Execute(ServerFunctions::RemoveFriendMethod, FunctionFriendsRequest{{profile}, friendID}, reply);
    }
    void AcceptFriend(ID profile, ID friendID, Reply<FunctionFriendRequestResult> reply) {
        Execute(ServerFunctions::AcceptFriendRequestMethod, FunctionFriendsRequest{{profile}, friendID}, reply);
    }
    void ForceAddFriend(ID profile, ID friendID, Reply<FunctionFriendRequestResult> reply) {
        Execute(ServerFunctions::ForceAddFriendMethod, FunctionFriendsRequest{{profile}, friendID}, reply);
    }
    void CheckFriendship(ID profile, ID friendID, Reply<FunctionCheckFriendshipResult> reply) {
        Execute(ServerFunctions::CheckFriendshipMethod, FunctionFriendsRequest{{profile}, friendID}, reply);
    }
    void GetFriendsBadge(ID profile, Reply<FunctionBadgeResult> reply) {
        Execute(ServerFunctions::GetFriendsBadgeMethod, FunctionBaseRequest{profile}, reply);
    }
    void DeclineFriend(ID profile, ID friendID, Reply<FunctionFriendRequestResult> reply) {
        Execute(ServerFunctions::DeclineFriendRequestMethod, FunctionFriendsRequest{{profile}, friendID}, reply);
    }
    void GetSharedFriends(ID profile, ID withProfile, Constraints constraints, Reply<FunctionFriendsResult> reply) {
        // The braces nest one level deeper here: the profile, then the constraints beside it, then
        // the other player's id around both.
        Execute(ServerFunctions::GetSharedFriendsMethod,
                FunctionGetSharedFriendsRequest{{{profile}, constraints}, withProfile}, reply);
    }
};
using IFabFriends = FabFriends;

}  // namespace vq
