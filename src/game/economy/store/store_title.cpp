/*
 * Ties a tab's toggle to its store: turning it on reports the store through ChangeAction, and any
 * change recolours the label.
 */
#include "game/economy/store/store_title.h"

namespace vq {

void StoreTitle::OnCreate() {
    Require<Toggle>().onChanged.Add(this, &StoreTitle::OnToggleChanged);
}

void StoreTitle::Display(const QuobStoreTitle& title) {
    Store = title;
    Title->SetLiteral(title.DisplayName);
    UpdateColor();
}

void StoreTitle::Activate() {
    Toggle& toggle = Require<Toggle>();
    // Turned off silently first, so that SetOn is a real change and OnToggleChanged runs.
    if (toggle.IsOn()) toggle.SetOnSilently(false);
    toggle.SetOn(true);
}

void StoreTitle::OnToggleChanged(bool on) {
    if (on && ChangeAction) ChangeAction(Store);
    UpdateColor();
}

void StoreTitle::UpdateColor() {
    Title->SetColor(Require<Toggle>().IsOn() ? ActiveColor : DisableColor);
}

}  // namespace vq
