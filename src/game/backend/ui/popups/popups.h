/*
 * Dialogs that wait for one press: a setup stores the callbacks, the handler of a button picks its
 * own, and the shared base runs it and then switches the object off. The object is not destroyed,
 * so texts and callbacks stay in it until the next setup.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/backend/ui/popups/popup_requests.h"

namespace vq {

/// A titled dialog whose buttons each run an action and then close it.
class Popup : public Component {
public:
    Ref<Text> Title;
    COMPONENT(Popup, Title);

protected:
    /// Takes a copy, since the action may set this very popup up again.
    template <class... Args>
    void RunAndClose(Callback<Args...> action, std::type_identity_t<Args>... arguments) {
        // The argument types are deduced from the callback alone, so a temporary string can be
        // given where the callback takes a const reference.
        action(arguments...);
        Object().SetActive(false);
    }
};

class SimplePopup : public Popup {
public:
    Ref<Text> Body;
    COMPONENT(SimplePopup, Body);
    OPERATIONS(OnOk);

    void Setup(const PopupRequest& request);
    void OnOk() { RunAndClose(CurrentAction); }

private:
    Callback<> CurrentAction;
};

class YesNoPopup : public Popup {
public:
    Ref<Text> Body;
    COMPONENT(YesNoPopup, Body);
    OPERATIONS(OnYes, OnNo);

    void Setup(const YesOrNoPopupRequest& request);
    void OnYes() { RunAndClose(YesAction); }
    void OnNo() { RunAndClose(NoAction); }

private:
    Callback<> YesAction;
    Callback<> NoAction;
};

class EditTextPopup : public Popup {
public:
    Ref<InputField> Input;
    COMPONENT(EditTextPopup, Input);
    OPERATIONS(SaveHandler, NoHandler);

    void Setup(const EditTextPopupRequest& request);
    // The text is copied into a temporary that lives until the call returns, so the action's
    // reference stays valid even if it changes the input field.
    void SaveHandler() { RunAndClose(SaveAction, std::string(Input->GetText())); }
    void NoHandler() { RunAndClose(CancelAction); }

private:
    Callback<const std::string&> SaveAction;
    Callback<> CancelAction;
};

class ItemPopup : public Popup {
public:
    Ref<Image> ItemIcon;
    COMPONENT(ItemPopup, ItemIcon);
    OPERATIONS(OnOk);

    void Setup(const std::string& itemID, const std::string& title, Callback<> onOk);
    void OnOk() { RunAndClose(CurrentAction); }

private:
    Callback<> CurrentAction;
};

}  // namespace vq
