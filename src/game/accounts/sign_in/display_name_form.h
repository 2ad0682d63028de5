#pragma once

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace vq {

struct QuobError;

/// The name picker. A new player makes a name of two fixed words, and enters the game once the server has taken it.
class DisplayNameForm : public Component {
public:
    Ref<Dropdown> horseNameDropdown;
    Ref<Dropdown> surnameDropdown;
    Ref<Button> confirmButton;
    Ref<Text> messageText;             ///< Says why a name could not be set.
    Ref<InputField> DisplayNameInput;  ///< May be absent: the name is never typed.
    COMPONENT(DisplayNameForm, horseNameDropdown, surnameDropdown, confirmButton, messageText, DisplayNameInput);

    /// Calls back at once with the two chosen words.
    void PromptForNameSelection(const Callback<const std::string&>& onNameSelected) const;
    void OnConfirmButtonClicked();
    void Clear();
    OPERATIONS(OnConfirmButtonClicked, Clear);

private:
    void OnSceneStart() override;
    void OnDisable() override { Clear(); }

    void Submit(const std::string& name);
    void OnRefused(const QuobError& error);
};

/// Opens the name picker.
void ShowDisplayNameScreen();

}  // namespace vq
