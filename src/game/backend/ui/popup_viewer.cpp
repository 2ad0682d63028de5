/*
 * Each call fetches the one window of a template through the window manager, which also brings it
 * to the front, and then passes the request to the component that runs it. Templates are read from
 * the prefab settings at every call, so nothing is held here between calls.
 */
#include "game/backend/ui/popup_viewer.h"

#include "engine/ui/markup.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/popups/popups.h"
#include "game/backend/ui/ui_view.h"
#include "game/backend/ui/widgets/reward_view.h"

namespace vq {
namespace {

const PopupPrefabs& Prefabs() {
    return QuobScriptable::Get<PopupPrefabs>();
}

}  // namespace

void PopupViewer::ShowSimplePopup(const PopupRequest& request) {
    UIView::Show<SimplePopup>(Prefabs().SimplePopup).Setup(request);
}

void PopupViewer::ShowYesNoPopup(const YesOrNoPopupRequest& request) {
    UIView::Show<YesNoPopup>(Prefabs().YesNoPopup).Setup(request);
}

void PopupViewer::ShowEditTextPopup(const EditTextPopupRequest& request) {
    UIView::Show<EditTextPopup>(Prefabs().EditTextPopup).Setup(request);
}

void PopupViewer::ShowItemPopup(const std::string& itemID, const std::string& title, Callback<> onOk) {
    UIView::Show<ItemPopup>(Prefabs().ItemPopup).Setup(itemID, title, std::move(onOk));
}

void PopupViewer::ShowRewardPopup(const std::optional<RewardObject>& prize) {
    UIView::Show<RewardView>(Prefabs().RewardPopup).Display(prize);
}

void PopupViewer::ShowFabError(const std::optional<QuobError>& error) {
    // The body is read as markup, so a message holding "<" must be escaped to show as written.
    // Without an error the dialog still opens, with an empty body.
    ShowSimplePopup({.Title = "Error", .Body = error ? EscapeMarkup(error->Message) : ""});
}

void PopupViewer::ShowLoadingPopup() {
    UIView::ShowWindow(Prefabs().LoadingPopup);
}

void PopupViewer::HideLoadingPopup() {
    // Showings are not counted: one call hides the window however often it was shown before.
    UIView::HideWindow(Prefabs().LoadingPopup);
}

}  // namespace vq
