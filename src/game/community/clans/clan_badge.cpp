#include "game/community/clans/clan_badge.h"

#include "game/backend/ui/window_request.h"
#include "game/community/clans/quob_clan_module.h"

namespace vq {

void ClanBadge::OnCreate() {
    if (Back) Back->SetActive(false);
    // For as long as the badge exists: a hidden badge that hears of a change shows the new count when it is shown.
    IClan& clan = QuobModule::Get<IClan>();
    clan.OnCreateClan.Add(this, [this](const QuobCreateClanResult&) { Refresh(); });
    clan.OnLeaveClan.Add(this, [this] { Refresh(); });
    clan.OnJoinClan.Add(this, [this](const QuobJoinToClanResult&) { Refresh(); });
    clan.OnDisbandClan.Add(this, [this] { Refresh(); });
    clan.OnProfileAccepted.Add(this, [this](const QuobAcceptDeclineClanRequestResult&) { Refresh(); });
    clan.OnProfileDeclined.Add(this, [this](const QuobAcceptDeclineClanRequestResult&) { Refresh(); });
    clan.OnDeclineInvation.Add(this, [this](const QuobDeclineInviteResult&) { Refresh(); });
    clan.OnProfileAcceptInvation.Add(this, [this](const QuobJoinToClanResult&) { Refresh(); });
}

void ClanBadge::OnEnable() {
    UpdateCount(0);
    Refresh();
}

void ClanBadge::Refresh() {
    // A badge shows the last answer that came; a failure leaves it as it was.
    const auto counted = [this](const QuobGetClanBadgeResult& result) {
        if (!result.IsSuccess) return;
        switch (DisplayMode) {
            case ClanBadgeMode::ALL: return UpdateCount(result.InvationsCount + result.RequestsCount);
            case ClanBadgeMode::REQUESTS: return UpdateCount(result.RequestsCount);
            case ClanBadgeMode::INVATIONS: return UpdateCount(result.InvationsCount);
        }
    };
    QuobModule::Get<IClan>().GetClanBadge(Ask(this, counted, LateAnswer::Take, OnFailure::Handle));
}

}  // namespace vq
