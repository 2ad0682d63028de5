#pragma once

#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace vq {

/// One line of text for the player to type. While it has the focus, keys do not reach the game.
class InputField : public Control, public ClickHandler {
public:
    Ref<Text> label;  ///< Without markup, anchored at the left of a masked parent.
    Ref<SceneObject> placeholder;
    Ref<SceneObject> caret;      ///< A child of the label.
    Ref<SceneObject> selection;  ///< A child of the label, shown over it while the whole text is chosen.
    Ref<SceneObject> whenFocused;
    int limit = 0;  ///< The most characters that it holds; 0 for any number.
    bool password = false;
    bool digitsOnly = false;
    bool focusOnEnable = false;  ///< Takes the keys as soon as it shows, for a window that opens to be typed in.
    SceneEvent<std::string> onChanged;
    SceneEvent<std::string> onEndEdit;  ///< When it loses the focus, by Return or otherwise.
    SceneEvent<std::string> onSubmit;   ///< On Return, after `onEndEdit`.
    COMPONENT(InputField, text_, label, placeholder, caret, selection, whenFocused, limit, password, digitsOnly,
              focusOnEnable, onChanged, onEndEdit, onSubmit);
    OPERATIONS(SetText, Focus);

    const std::string& GetText() const { return text_; }
    /// Drops the characters that could not be typed, and puts the caret at the end.
    void SetText(const std::string& text);

    bool HasFocus() const;
    void Focus();
    void Blur();

    void OnPointerClick(const UiPointer& pointer) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Take(const InputEvent& event);
    /// Takes this frame's events up to a press elsewhere, which is routed before the frame reaches the field.
    void TakeUntilPress();
    void HandleKey(Key key);
    void FocusNext();
    /// Replaces `count` characters from `first` on with what is allowed of `inserted`.
    void Replace(size_t first, size_t count, std::string_view inserted);
    void MoveCaret(size_t position);
    /// Chooses the whole text, for the next key or character to replace.
    void SelectAll();
    void Show();

    std::string text_;
    size_t caretAt_ = 0;  ///< In characters.
    double caretMovedAt_ = 0;
    int focusedInFrame_ = 0;
    int takenInFrame_ = -1;  ///< The frame whose events it has taken already.
    bool controlHeld_ = false;
    bool allSelected_ = false;
    bool handedOn_ = false;  ///< A Tab in this frame gave the focus to the next field.
};

}  // namespace vq
