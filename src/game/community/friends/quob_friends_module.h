#pragma once

#include "game/backend/core/quob_module.h"
#include "protocol/community/friends.h"

namespace vq {

class FabFriends;
struct ProfileConfigData;

struct QuobGetFriendsResult : QuobBaseResult {
    std::vector<ProfileEntity> Friends;  ///< In the order the server sent them.
    int MaxValue = 0;                    ///< The most the list may hold; 0 for shared friends.
    int CurrentCount = 0;
};

struct QuobCheckFriendshipResult : QuobBaseResult {
    std::string FriendID;
    bool ExistAsAcceptedFriend = false;
    bool ExistAsRequestedFriend = false;  ///< The other has asked the player.
    bool WaitForProfileAccept = false;    ///< The player has asked the other.
};

struct QuobSendFriendsRequestResult : QuobBaseResult {
    std::string FriendID;
};

struct QuobActionWithFriendResult : QuobBaseResult {
    std::string FriendID;
};

/// The player's friends and friend requests. Every rule runs on the server; the module keeps nothing between calls.
/// A null `constraints` is the default: avatars, and online status as the profile's configuration says.
class QuobFriendsModule : public QuobModule {
public:
    using Constraints = const std::optional<QuobProfileConstraints>&;

    Event<const std::string&> OnFriendAccepted;
    Event<const std::string&> OnFriendDeclined;
    Event<const std::string&> OnFriendAdded;

    QuobProfileConstraints GetDefaultProfileConstraints() const;

    void GetFriends(Constraints constraints, Done<QuobGetFriendsResult> done);
    void GetProfileFriends(const std::string& profileID, Constraints constraints, Done<QuobGetFriendsResult> done);
    void GetRequestedFriends(Constraints constraints, Done<QuobGetFriendsResult> done);
    void CheckFriendship(const std::string& friendProfileID, Done<QuobCheckFriendshipResult> done);
    void SendFriendsRequest(const std::string& friendID, Done<QuobSendFriendsRequestResult> done);
    void RemoveFriend(const std::string& friendProfileID, Done<QuobActionWithFriendResult> done);
    void DeclineFriendRequest(const std::string& friendProfileID, Done<QuobActionWithFriendResult> done);
    void AcceptFriend(const std::string& friendProfileID, Done<QuobActionWithFriendResult> done);
    void ForceAddFriend(const std::string& friendProfileID, Done<QuobActionWithFriendResult> done);
    void GetFriendsBadge(Done<QuobBadgeResult> done);
    void GetSharedFriendsWithProfile(const std::string& withProfileID, Constraints constraints,
                                     Done<QuobGetFriendsResult> done);

private:
    void Init() override;
    QuobProfileConstraints Or(Constraints constraints) const {
        return constraints.value_or(GetDefaultProfileConstraints());
    }

    FabFriends* fab_ = nullptr;
};
using IFriends = QuobFriendsModule;

}  // namespace vq
