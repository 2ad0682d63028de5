/*
 * Shows the chosen option in the caption and, on a click, builds a list over the canvas with one
 * toggle for each option. list_ is set while the list is open, which stops a second click from
 * opening another. A choice, a click on the covering button, new options or disabling all end in
 * Close, which destroys the list; the next Open builds it afresh.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace vq {
namespace {

constexpr float kGap = 6;  ///< Between the list and the field or the screen's edge.

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    options_ = std::move(options);
    SetValueSilently(value_);
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueSilently(value);
    if (value_ != before) onChanged.Raise(value_);
}

void Dropdown::SetValueSilently(int value) {
    // The order matters when there are no options: the minimum gives -1 and the maximum lifts it
    // to 0.
    value_ = std::max(std::min(value, static_cast<int>(options_.size()) - 1), 0);
    caption->SetLiteral(options_.empty() ? "" : options_[value_]);
}

void Dropdown::OnPointerClick(const UiPointer&) {
    if (IsInteractable() && !list_ && !options_.empty()) Open();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::Open() {
    list_ = &Instantiate(*listTemplate, &GetInParents<Canvas>()->Object());
    list_->Require<Button>().onClick.Add(this, &Dropdown::Close);
    ScrollView& scroll = *list_->GetInChildren<ScrollView>();
    for (int index = 0; index < static_cast<int>(options_.size()); ++index) {
        Toggle& option = Instantiate(*optionTemplate, &scroll.content->Object());
        option.GetInChildren<Text>()->SetLiteral(options_[index]);
        option.SetOnSilently(index == value_);
        // A change of the toggle in either direction counts as a choice, so picking the current
        // option closes the list and raises nothing.
        option.onChanged.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
    RectTransform& panel = RectTransform::Of(list_->Child(0));
    const float frame = panel.Size().y - scroll.Viewport().Size().y;
    PlaceList(panel, std::min(tallestList, scroll.content->Size().y + frame));
    scroll.SetVerticalPosition(1 - InverseLerp(0, options_.size() - 1, value_));
}

void Dropdown::PlaceList(RectTransform& panel, float height) {
    RectTransform& screen = RectTransform::Of(*list_);
    const Rect pixels = RectTransform::Of(*this).ScreenArea();
    const Rect field{screen.ScreenToLocal(pixels.min), screen.ScreenToLocal(pixels.max)};
    const float below = field.min.y - screen.Area().min.y - 2 * kGap;
    const float above = screen.Area().max.y - field.max.y - 2 * kGap;
    // Opens down if the list fits there or if there is no more room above. A height of 340 with
    // 200 below and 300 above opens up, cut to 300.
    const bool opensDown = below >= std::min(height, above);

    height = std::min(height, opensDown ? below : above);
    panel.SetSizeDelta({field.Size().x, height});
    panel.SetAnchoredPosition(
        {field.Center().x, opensDown ? field.min.y - kGap - height / 2 : field.max.y + kGap + height / 2});
}

void Dropdown::Close() {
    // Emptied first, so that a Close set off by deactivating the list finds nothing left to do.
    SceneObject* list = std::exchange(list_, nullptr);
    if (list) list->SetActive(false);
    Destroy(list);
}

}  // namespace vq
