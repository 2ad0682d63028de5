/*
 * Fills the dialogs' widgets and stores the callbacks for a later press. Windows are reused, so
 * each setup overwrites everything that an earlier one wrote.
 */
#include "game/backend/ui/popups/popups.h"

#include "game/backend/core/config/icons_data.h"

namespace vq {

void SimplePopup::Setup(const PopupRequest& request) {
    Title->SetText(request.Title);
    Body->SetText(request.Body);
    CurrentAction = request.OnOkAction;
}

void YesNoPopup::Setup(const YesOrNoPopupRequest& request) {
    Title->SetText(request.Title);
    Body->SetText(request.Body);
    YesAction = request.OnYesAction;
    // Empty callbacks are stored too; skipping them would leave the previous caller's action
    // behind this button.
    NoAction = request.OnNoAction;
}

void EditTextPopup::Setup(const EditTextPopupRequest& request) {
    Title->SetText(request.Title);
    Input->SetText(request.InitialInput);
    Input->Focus();
    SaveAction = request.SaveAction;
    CancelAction = request.CancelAction;
}

void ItemPopup::Setup(const std::string& itemID, const std::string& title, Callback<> onOk) {
    Title->SetText(title);
    ItemIcon->SetSprite(QuobScriptable::Get<ItemsIcons>().GetSprite(itemID));
    CurrentAction = std::move(onOk);
}

}  // namespace vq
