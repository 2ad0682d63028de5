#include "engine/ui/toggle.h"

namespace vq {

Toggle* ToggleGroup::Selected() const {
    const auto found = std::ranges::find_if(members_, [](const Toggle* member) { return member->IsOn(); });
    return found == members_.end() ? nullptr : found->Get();
}

void ToggleGroup::SetAllOff() {
    const bool allowed = std::exchange(allowSwitchOff, true);
    if (Toggle* selected = Selected()) selected->SetOn(false);
    allowSwitchOff = allowed;
}

ToggleGroup* Toggle::Group() const {
    if (group_ || !Object().Parent()) return group_;
    return Object().Parent()->GetComponent<ToggleGroup>();
}

void Toggle::SetGroup(ToggleGroup* group) {
    group_ = group;
    if (!IsRunning()) return;
    Leave();
    OnEnable();
}

void Toggle::OnPointerClick(const UiPointer&) {
    if (IsInteractable()) SetOn(!isOn_);
}

void Toggle::OnEnable() {
    joined_ = Group();
    if (joined_) joined_->members_.push_back(this);
    if (isOn_) SwitchOthersOff(true);
    Show();
}

void Toggle::OnDisable() {
    Control::OnDisable();
    Leave();
}

void Toggle::Leave() {
    if (ToggleGroup* group = std::exchange(joined_, nullptr)) std::erase(group->members_, this);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    if (!on && joined_ && !joined_->allowSwitchOff) {
        const auto isOtherOn = [&](const Toggle* member) { return member != this && member->isOn_; };
        if (std::ranges::none_of(joined_->members_, isOtherOn)) return;
    }
    isOn_ = on;
    if (on) SwitchOthersOff(notify);
    Show();
    if (notify) onChanged.Raise(on);
}

void Toggle::SwitchOthersOff(bool notify) {
    if (!joined_) return;
    // A copy, since a handler may add or remove members.
    for (Toggle* member : std::vector(joined_->members_)) {
        if (member && member != this) member->Set(false, notify);
    }
}

void Toggle::Show() {
    if (whenOn) whenOn->SetActive(isOn_);
    if (whenOff) whenOff->SetActive(!isOn_);
}

}  // namespace vq
