#pragma once

#include "game/backend/ui/popups/popup_requests.h"
#include "protocol/community/chat.h"
#include "protocol/economy/reward.h"
#include "protocol/errors.h"

namespace vq {

class QuobInventoryItem;

/// Shows the short dialogs over whatever is open. Showing one again replaces its texts and actions.
class PopupViewer {
public:
    static void ShowSimplePopup(const PopupRequest& request);
    static void ShowYesNoPopup(const YesOrNoPopupRequest& request);
    static void ShowEditTextPopup(const EditTextPopupRequest& request);
    static void ShowItemPopup(const std::string& itemID, const std::string& title, Callback<> onOk = {});
    static void ShowRewardPopup(const std::optional<RewardObject>& prize);

    // The chat's popups lie above the window kit: the community's chat fills these in when its types are registered.
    /// The menu of a long-pressed chat message; `onModify` gets the message as the server changed or deleted it.
    static inline void (*ShowMessagePopup)(const ChatMessage& message, Callback<const ChatMessage&> onModify) =
        [](const ChatMessage&, Callback<const ChatMessage&>) {};
    /// The chat's pickers, each shown with nothing chosen; the callback gets what Send was pressed for.
    static inline void (*ShowStickersPopup)(Callback<const ChatSticker&>) = [](Callback<const ChatSticker&>) {};
    static inline void (*ShowItemsPopup)(Callback<const QuobInventoryItem&> onSelect) =
        [](Callback<const QuobInventoryItem&>) {};

    /// These two take a result's `Error` as it is.
    static void ShowFabError(const std::optional<QuobError>& error);
    static void ShowStackError(const std::optional<QuobError>& error) { ShowFabError(error); }

    /// It has no buttons, and keeps the pointer from all behind it until it is hidden.
    static void ShowLoadingPopup();
    static void HideLoadingPopup();
};

}  // namespace vq
