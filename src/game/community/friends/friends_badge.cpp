#include "game/community/friends/friends_badge.h"

#include "game/backend/ui/window_request.h"
#include "game/community/friends/quob_friends_module.h"

namespace vq {

void FriendsBadge::OnCreate() {
    if (Back) Back->SetActive(false);
}

void FriendsBadge::OnEnable() {
    Refresh();
    IFriends& friends = QuobModule::Get<IFriends>();
    Listen(friends.OnFriendAccepted, [this](const std::string&) { Refresh(); });
    Listen(friends.OnFriendDeclined, [this](const std::string&) { Refresh(); });
    StartUpdateInterval();
}

void FriendsBadge::OnDisable() {
    StopUpdateInterval();
}

void FriendsBadge::Refresh() {
    // A badge shows the last answer that came; a failure leaves it as it was.
    const auto counted = [this](const QuobBadgeResult& result) {
        if (result.IsSuccess) UpdateCount(result.Count);
    };
    QuobModule::Get<IFriends>().GetFriendsBadge(Ask(this, counted, LateAnswer::Take, OnFailure::Handle));
}

}  // namespace vq
