#pragma once

#include "engine/scene/component.h"

namespace vq {

class Button;

/// Binds a control to one stored preference.
class PrefUI : public Component {
public:
    std::string pref;  ///< The preference's key.
    COMPONENT(PrefUI, pref);
};

/// Keeps the slider on its object in a plain float.
class PrefSlider : public PrefUI {
public:
    float defval = -1;  ///< While nothing is stored; -1 for the slider's own value.
    COMPONENT(PrefSlider, defval);

private:
    void OnSceneStart() override;
};

/// Keeps the toggle on its object in a plain int: 1 for on.
class PrefToggle : public PrefUI {
public:
    bool defval = false;  ///< While nothing is stored.
    COMPONENT(PrefToggle, defval);

private:
    void OnSceneStart() override;
};

/// Raises the event that an index in the settings store chooses, each time that it is enabled.
class PrefEvent : public PrefUI {
public:
    std::vector<SceneEvent<>> valc;  ///< The events. The first stands in for an index outside them.
    int def = 0;                     ///< The index while none is stored.
    COMPONENT(PrefEvent, valc, def);

    /// Stores the index and raises its event.
    void Set(int i);
    /// Only stores it.
    void SetN(int i);
    OPERATIONS(Set, SetN);

private:
    void OnEnable() override;
};

/// Marks the button that an index in the settings store chooses, by disabling it, each time that it is enabled.
class PrefHighlight : public PrefUI {
public:
    int def = 0;                   ///< The index while none is stored.
    std::vector<Ref<Button>> obj;  ///< The buttons.
    COMPONENT(PrefHighlight, def, obj);

    void Save(int i);
    OPERATIONS(Save);

private:
    void OnEnable() override;
};

/// Sets and stores the quality level from the slider on its object.
class QualitySlider : public Component {
public:
    SceneEvent<> onChange;
    COMPONENT(QualitySlider, onChange);

    void ChangeQuality(float value);
    OPERATIONS(ChangeQuality);

private:
    void OnSceneStart() override;
};

}  // namespace vq
