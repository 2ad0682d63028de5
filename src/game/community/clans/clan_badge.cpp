#include "game/community/clans/clan_badge.h"

#include "game/backend/ui/window_request.h"
#include "game/community/clans/quob_clan_module.h"

namespace vq {

void ClanBadge::OnCreate() {
    if (Back) Back->SetActive(false);
}

void ClanBadge::OnEnable() {
    Refresh();
    IClan& clan = QuobModule::Get<IClan>();
    Listen(clan.OnCreateClan, [this](const QuobCreateClanResult&) { Refresh(); });
    Listen(clan.OnJoinClan, [this](const QuobJoinToClanResult&) { Refresh(); });
    Listen(clan.OnLeaveClan, [this] { Refresh(); });
    Listen(clan.OnProfileAccepted, [this](const QuobAcceptDeclineClanRequestResult&) { Refresh(); });
    Listen(clan.OnProfileDeclined, [this](const QuobAcceptDeclineClanRequestResult&) { Refresh(); });
    Listen(clan.OnDeclineInvation, [this](const QuobDeclineInviteResult&) { Refresh(); });
}

void ClanBadge::Refresh() {
    // A badge shows the last answer that came; a failure leaves it as it was.
    const auto counted = [this](const QuobGetClanBadgeResult& result) {
        if (!result.IsSuccess) return;
        const int invitations = BadgeType == ClanBadgeType::REQUESTS ? 0 : result.InvationsCount;
        const int requests = BadgeType == ClanBadgeType::INVITATIONS ? 0 : result.RequestsCount;
        UpdateCount(invitations + requests);
    };
    QuobModule::Get<IClan>().GetClanBadge(Ask(this, counted, LateAnswer::Take, OnFailure::Handle));
}

}  // namespace vq
