#pragma once

#include "engine/ui/control.h"

namespace vq {

class Toggle;

/// Keeps at most one of its toggles on. Toggles that name no group join the one on their parent.
class ToggleGroup : public Component {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    bool allowSwitchOff = false;  ///< Whether the one that is on can be switched off.
    COMPONENT(ToggleGroup, allowSwitchOff);
    OPERATIONS(SetAllOff);

    /// The one that is on, or null.
    Toggle* Selected() const;
    void SetAllOff();

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members_;  ///< The running ones.
};

/// A switch, a check box or a tab. It notifies at once and only on change, whether the player or code sets it.
class Toggle : public Control, public ClickHandler {
public:
    Ref<SceneObject> whenOn;   ///< Shown only while it is on.
    Ref<SceneObject> whenOff;  ///< Shown only while it is off.
    SceneEvent<bool> onChanged;
    COMPONENT(Toggle, isOn_, group_, whenOn, whenOff, onChanged);
    OPERATIONS(SetOn, SetOnSilently);

    bool IsOn() const { return isOn_; }
    /// The others of its group go off, and say so, before it does.
    void SetOn(bool on) { Set(on, true); }
    void SetOnSilently(bool on) { Set(on, false); }

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const UiPointer&) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Set(bool on, bool notify);
    void SwitchOthersOff(bool notify);
    void Show();
    void Leave();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<ToggleGroup> joined_;
};

}  // namespace vq
