/*
 * Checks that fields are filled, empties them, and swaps one login window for another.
 */
#include "game/accounts/forms/form.h"

#include <algorithm>

#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/ui_view.h"

namespace vq {

bool RequireFilled(std::initializer_list<const InputField*> inputs) {
    if (std::ranges::none_of(inputs, &std::string::empty, &InputField::GetText)) return true;
    PopupViewer::ShowSimplePopup({.Title = "Error", .Body = "Invalid inputs"});
    return false;
}

void Form::SwitchTo(const SceneObject* windowTemplate) {
    UIView::ShowWindow(windowTemplate);
    // Hiding disables the form, which runs `Clear` through `OnDisable`, so typed text is gone
    // after a switch.
    HideWindow();
}

void Form::Empty(std::initializer_list<InputField*> inputs) {
    for (InputField* input : inputs) {
        if (input) input->SetText("");
    }
}

}  // namespace vq
