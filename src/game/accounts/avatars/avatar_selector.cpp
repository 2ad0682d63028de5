/*
 * Fills a grid with avatars and turns clicks on its cells into server requests. Opening the
 * selector asks for the table, while choosing or buying asks for a change; all three answers carry
 * a table with states and end in `DisplayAvatars`. The cells hold no request logic: each keeps its
 * own state and hands it back through the callbacks that the selector sets.
 */
#include "game/accounts/avatars/avatar_selector.h"

#include "game/accounts/accounts_prefabs.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/avatar_utils.h"
#include "game/backend/ui/texts/txt_handlers.h"
#include "game/backend/ui/window_request.h"

namespace vq {

// `table` points to the member of the answer that holds the table, since the results call it
// either `TableWithStates` or `UpdatedStates`.
template <class Result, class Carrier>
Callback<const Result&> AvatarSelector::Redraw(AvatarsTableWithStates Carrier::*table) {
    return Ask(this, [this, table](const Result& result) { DisplayAvatars(result.*table); });
}

void AvatarSelector::LoadAvatars() {
    using Result = QuobGetProfileAvatarTableWithStatesResult;
    QuobModule::Get<IProfile>().GetProfileAvatarTableWithStates(Redraw<Result>(&Result::TableWithStates));
}

void AvatarSelector::SelectRequest(const QuobAvatarState& state) {
    using Result = QuobUpdateAvatarIDResult;
    QuobModule::Get<IProfile>().UpdateAvatarID(state.ID, Redraw<Result>(&Result::UpdatedStates));
}

void AvatarSelector::BuyRequest(const QuobAvatarState& state) {
    using Result = QuobPurchaseAvatarResult;
    QuobModule::Get<IProfile>().PurchaseAvatar(state.ID, Redraw<Result>(&Result::UpdatedStates));
}

void AvatarSelector::DisplayAvatars(const AvatarsTableWithStates& table) {
    Scroller->HideAll();
    Scroller->PoolCount = int(table.AvatarStates.size());  // A grid cannot recycle its cells.
    for (SceneObject* cell : Scroller->Spawn(QuobScriptable::Get<ProfilePrefabs>().AvatarState, table.AvatarStates)) {
        cell->Require<AvatarStateDrawer>().SetCallbacks({this, &AvatarSelector::SelectRequest},
                                                        {this, &AvatarSelector::BuyRequest});
    }
}

void AvatarStateDrawer::Display(const QuobAvatarState& data) {
    AvatarState = data;
    // The branches below only switch objects on, so a cell that is displayed again must start with
    // all four off.
    ClearAllState();
    Avatar->SetSprite(AvatarUtils::GetSprite(data));
    // The order settles overlaps: an avatar that is unavailable, purchasable, not yet bought and
    // also locked by level shows its price, not the lock. One that fits no branch shows its
    // picture alone.
    if (data.IsAvailable) {
        (data.Selected ? SelectedState : AvailableState)->SetActive(true);
    } else if (data.Purchasable && !data.Purchased) {
        PurchaseState->SetActive(true);
        PurchaseButton->Display(data.Price);
    } else if (data.LockedByLevel && data.HasLevelLimit) {
        LockState->SetActive(true);
        LockLabel->SetText(ProfileTXTHandler::GetAvatarLockText(data.LevelLimit));
    }
}

void AvatarStateDrawer::SetCallbacks(Action selectAction, Action purchaseAction) {
    SelectionAction = std::move(selectAction);
    PurchaseAction = std::move(purchaseAction);
}

void AvatarStateDrawer::ClearAllState() {
    for (SceneObject* state : {LockState, AvailableState, SelectedState, PurchaseState}) state->SetActive(false);
}

}  // namespace vq
