#pragma once

// Titles and bodies may hold markup, so a player's text goes through `EscapeMarkup`. Any action may be empty.

#include <string>

#include "base/callback.h"

namespace vq {

struct PopupRequest {
    std::string Title;
    std::string Body;
    Callback<> OnOkAction;
};

struct YesOrNoPopupRequest {
    std::string Title;
    std::string Body;
    Callback<> OnYesAction;
    Callback<> OnNoAction;
};

struct EditTextPopupRequest {
    std::string Title;
    std::string InitialInput;
    Callback<const std::string&> SaveAction;
    Callback<> CancelAction;
};

}  // namespace vq
