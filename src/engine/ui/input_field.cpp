/*
 * Edits one line of UTF-8 text from the input events of each frame. Take passes typed text and
 * keys on to Replace, MoveCaret or a change of focus; Replace is where text_ changes, and Show
 * brings label, caret and selection in line with the state. At most one field has the focus, held
 * in `focused`. Positions count code points, not bytes, and the selection is all or nothing.
 */
#include "engine/ui/input_field.h"

#include "engine/device/device.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/type/utf8.h"

namespace vq {
namespace {

constexpr char32_t kBullet = 0x2022;
constexpr float kBlinkSeconds = 1;
constexpr float kRoomForCaret = 4;

Ref<InputField> focused;

}  // namespace

void InputField::SetText(const std::string& text) {
    Replace(0, std::u32string::npos, text);
}

bool InputField::HasFocus() const {
    return focused == this;
}

void InputField::Focus() {
    if (HasFocus() || !IsRunning() || !IsInteractable()) return;
    // Must come before the lines below, because Blur releases the keyboard that this field then
    // captures.
    if (focused) focused->Blur();
    focused = this;
    focusedInFrame_ = Time::Frame();
    controlHeld_ = false;
    Input::keyboardCaptured = true;
    MoveCaret(std::u32string::npos);
}

void InputField::Blur() {
    if (!HasFocus()) return;
    // Cleared first, since Show reads the focus, and a listener of onEndEdit that calls Blur again
    // then returns at once.
    focused = nullptr;
    Input::keyboardCaptured = false;
    Show();
    onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(const UiPointer& pointer) {
    Focus();
    RectTransform& rect = RectTransform::Of(*label);
    float ems = (rect.ScreenToLocal(pointer.position).x - rect.Area().min.x) / label->FontSize();
    size_t position = 0;
    for (const StyledCharacter& character : label->Characters()) {
        // The caret goes behind each character whose middle is left of the pointer. With advances
        // of 0.5, a click at 0.6 ems gives 1 and one at 0.8 gives 2.
        position += ems > character.glyph.advance / 2;
        ems -= character.glyph.advance;
    }
    MoveCaret(position);
}

void InputField::OnEnable() {
    Listen(PointerRouter::pressing, [this](SceneObject* hit) {
        if (hit && hit->IsWithin(Object())) return;
        // Typing that came before the press in this frame still belongs here, and is taken while
        // the field has the focus.
        TakeUntilPress();
        Blur();
    });
    Show();
    if (focusOnEnable) Focus();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Blur();
}

void InputField::OnFrame() {
    // The key that gave it the focus is not typed into it.
    if (Time::Frame() == focusedInFrame_ || Time::Frame() == takenInFrame_) return;
    // Set by a Tab within the loop below. The field it goes to skips its own OnFrame, as it was
    // focused in this frame, so nothing is typed twice.
    handedOn_ = false;
    for (const InputEvent& event : Input::Events()) {
        if (HasFocus()) {
            Take(event);
        } else if (handedOn_ && focused) {
            // What was typed after a Tab in the same frame belongs to the field that the Tab went to.
            focused->Take(event);
        } else {
            return;
        }
    }
    // Counting from the last move keeps the caret visible while typing.
    if (HasFocus()) caret->SetActive(Repeat(Time::UnscaledNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds * 0.6f);
}

void InputField::TakeUntilPress() {
    if (!HasFocus() || Time::Frame() == focusedInFrame_ || Time::Frame() == takenInFrame_) return;
    takenInFrame_ = Time::Frame();
    for (const InputEvent& event : Input::Events()) {
        const auto* pointer = std::get_if<PointerEvent>(&event);
        if ((pointer && pointer->kind == PointerEvent::Kind::Down) || !HasFocus()) return;
        Take(event);
    }
}

void InputField::Take(const InputEvent& event) {
    if (const auto* typed = std::get_if<TextEvent>(&event))
        allSelected_ ? Replace(0, std::u32string::npos, typed->text) : Replace(caretAt_, 0, typed->text);
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        if (key->key == Key::LeftControl || key->key == Key::RightControl) controlHeld_ = key->down;
        if (key->down) HandleKey(key->key);
    }
}

void InputField::HandleKey(Key key) {
    // Keys not listed here go on to the switch below, where moving the caret drops the selection.
    if (allSelected_) switch (key) {
            case Key::Delete:
            case Key::Backspace: return Replace(0, std::u32string::npos, "");
            case Key::V: return controlHeld_ ? Replace(0, std::u32string::npos, Device::Clipboard()) : void();
            default: break;
        }
    switch (key) {
        // Raising 0 to 1 first keeps the unsigned position from wrapping.
        case Key::Left: return MoveCaret(std::max<size_t>(caretAt_, 1) - 1);
        case Key::Right: return MoveCaret(caretAt_ + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(std::u32string::npos);
        case Key::Delete: return Replace(caretAt_, 1, "");
        case Key::Backspace: return caretAt_ > 0 ? Replace(caretAt_ - 1, 1, "") : void();
        case Key::V: return controlHeld_ ? Replace(caretAt_, 0, Device::Clipboard()) : void();
        case Key::A: return controlHeld_ ? SelectAll() : void();
        case Key::Tab: return FocusNext();
        case Key::Escape: return Blur();
        case Key::Return:
        case Key::KeypadEnter: Blur(); return onSubmit.Raise(text_);
        default: return;
    }
}

void InputField::FocusNext() {
    // The nearest ancestor that holds another field is taken for the form.
    for (SceneObject* form = Object().Parent(); form && form->Parent(); form = form->Parent()) {
        const std::vector<InputField*> fields = form->GetAllInChildren<InputField>();
        if (fields.size() > 1) {
            fields[(std::ranges::find(fields, this) - fields.begin() + 1) % fields.size()]->Focus();
            // Stays false if the next field refused the focus, as one that is not interactable
            // does.
            handedOn_ = !HasFocus();
            return;
        }
    }
}

// `first` must not exceed the text's length in code points; a count past the end removes the rest.
void InputField::Replace(size_t first, size_t count, std::string_view inserted) {
    std::u32string characters = DecodeUtf8(text_).erase(first, count);
    std::u32string added = DecodeUtf8(inserted);
    std::erase_if(added,
                  [&](char32_t one) { return one < ' ' || one == 0x7F || (digitsOnly && (one < '0' || one > '9')); });
    // With a limit of 10 and 8 characters left, a paste of 5 keeps 2. The inner minimum stops the
    // subtraction from wrapping when the text is already too long.
    if (limit > 0) added = added.substr(0, limit - std::min<size_t>(limit, characters.size()));

    const std::string before = std::exchange(text_, EncodeUtf8(characters.insert(first, added)));
    MoveCaret(first + added.size());
    if (text_ != before) onChanged.Raise(text_);
}

void InputField::SelectAll() {
    MoveCaret(std::u32string::npos);
    // Set after MoveCaret, which clears it, hence the second Show.
    allSelected_ = !text_.empty();
    Show();
}

void InputField::MoveCaret(size_t position) {
    allSelected_ = false;
    caretAt_ = std::min(position, DecodeUtf8(text_).size());
    caretMovedAt_ = Time::UnscaledNow();
    Show();
}

void InputField::Show() {
    // One bullet for each code point, so caret positions hold for both forms.
    label->SetText(password ? EncodeUtf8(std::u32string(DecodeUtf8(text_).size(), kBullet)) : text_);
    if (placeholder) placeholder->SetActive(text_.empty());
    if (whenFocused) whenFocused->SetActive(HasFocus());
    caret->SetActive(HasFocus());
    if (!HasFocus()) allSelected_ = false;
    if (selection) selection->SetActive(allSelected_);

    RectTransform& rect = RectTransform::Of(*label);
    if (!HasFocus()) return rect.SetAnchoredPosition({0, 0});
    float x = 0;
    for (const StyledCharacter& character : label->Characters().first(caretAt_))
        x += character.glyph.advance * label->FontSize();
    RectTransform::Of(*caret).SetAnchoredPosition({x, 0});

    // The line slides no further than it must to keep the caret in view.
    const float room = RectTransform::Of(*label->Object().Parent()).Size().x - kRoomForCaret;
    // The second value is where the end of the text touches the right side, so no gap opens there
    // after deleting. The clamp then puts the caret between 0 and room: room 100, width 150, caret
    // at 130 and no slide yet give -30.
    const float slid = std::max(rect.AnchoredPosition().x, room - rect.Size().x);
    rect.SetAnchoredPosition({std::min(Clamp(slid, -x, room - x), 0.0f), 0});
}

}  // namespace vq
