#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/accounts/avatars/avatar_list_scroller.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "game/backend/ui/widgets/purchase_button.h"
#include "protocol/accounts/avatars.h"

namespace vq {

/// The title's avatars, to choose from and to buy.
class AvatarSelector : public Component {
public:
    Ref<AvatarListScroller> Scroller;
    COMPONENT(AvatarSelector, Scroller);

    void LoadAvatars();
    void DisplayAvatars(const AvatarsTableWithStates& table);
    void SelectRequest(const QuobAvatarState& state);
    void BuyRequest(const QuobAvatarState& state);

private:
    void OnEnable() override { LoadAvatars(); }

    /// Redraws from the table that a successful answer carries.
    template <class Result, class Carrier>
    Callback<const Result&> Redraw(AvatarsTableWithStates Carrier::*table);
};

/// One cell of that list. At most one of its four state objects is on.
class AvatarStateDrawer : public Component, public IScrollableItem<QuobAvatarState> {
public:
    using Action = Callback<const QuobAvatarState&>;

    Ref<SceneObject> LockState, AvailableState, SelectedState, PurchaseState;
    Ref<Image> Avatar;
    Ref<Text> LockLabel;
    Ref<vq::PurchaseButton> PurchaseButton;
    COMPONENT(AvatarStateDrawer, LockState, AvailableState, SelectedState, PurchaseState, Avatar, LockLabel,
              PurchaseButton);

    void Display(const QuobAvatarState& data) override;
    void SetCallbacks(Action selectAction, Action purchaseAction);
    void ClearAllState();

    void SelectClick() { SelectionAction(AvatarState); }
    void PurchaseClick() { PurchaseAction(AvatarState); }
    OPERATIONS(SelectClick, PurchaseClick);

private:
    Action SelectionAction, PurchaseAction;
    QuobAvatarState AvatarState;
};

}  // namespace vq
