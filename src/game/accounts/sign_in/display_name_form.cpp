/*
 * Lets a player build a name from two word lists and submits it. OnSceneStart fills both dropdowns
 * with a random first choice, and confirming passes the two words through PromptForNameSelection
 * to Submit. A refusal comes back to OnRefused, which shows the error's message and leaves the
 * form open for another try.
 */
#include "game/accounts/sign_in/display_name_form.h"

#include "base/log.h"
#include "engine/math/random.h"
#include "game/accounts/accounts_prefabs.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/sign_in/name_words.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/ui_view.h"

namespace vq {
namespace {

void Offer(Dropdown& dropdown, std::span<const std::string_view> words) {
    // The options must keep the order of the array, since the chosen index later looks the word up
    // there.
    dropdown.SetOptions({words.begin(), words.end()});
    dropdown.SetValueSilently(Random::Shared().Range(0, int(words.size())));
}

}  // namespace

void DisplayNameForm::OnSceneStart() {
    Offer(*surnameDropdown, surnames);
    Offer(*horseNameDropdown, horseNames);
    confirmButton->onClick.Add(this, &DisplayNameForm::OnConfirmButtonClicked);
    messageText->Object().SetActive(false);
}

void DisplayNameForm::PromptForNameSelection(const Callback<const std::string&>& onNameSelected) const {
    // With horse name 2 and surname 5 chosen, the name is horseNames[2], a space and surnames[5].
    onNameSelected(fmt::format("{} {}", horseNames[horseNameDropdown->Value()], surnames[surnameDropdown->Value()]));
}

void DisplayNameForm::OnConfirmButtonClicked() {
    PromptForNameSelection({this, &DisplayNameForm::Submit});
}

void DisplayNameForm::Submit(const std::string& name) {
    messageText->Object().SetActive(false);
    QuobModule::Get<IAuth>().UpdateDisplayName(name, {this, &DisplayNameForm::OnRefused});
    // Within this form, only OnRefused hides the popup again.
    PopupViewer::ShowLoadingPopup();
    Log::Info("Selected display name: {}", name);
}

void DisplayNameForm::OnRefused(const QuobError& error) {
    PopupViewer::HideLoadingPopup();
    messageText->Object().SetActive(true);
    messageText->SetLiteral(error.Message);
}

void DisplayNameForm::Clear() {
    if (DisplayNameInput) DisplayNameInput->SetText("");
}

void ShowDisplayNameScreen() {
    Log::Error("geldik2");
    UIView::ShowWindow(QuobScriptable::Get<AuthPrefabs>().NickSelectionForm);
}

}  // namespace vq
