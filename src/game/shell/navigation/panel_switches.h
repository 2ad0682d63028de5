#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace vq {

/// Shows or hides a panel, and leaves the current panel and the way back as they are.
class NSetObject : public Component, public ClickHandler {
public:
    std::string target;    ///< The panel's key.
    bool val = false;      ///< Whether it is shown.
    bool onClick = false;  ///< Off, it acts when it is enabled and again when its scene starts.
    COMPONENT(NSetObject, target, val, onClick);

private:
    void OnEnable() override { ActIf(!onClick); }
    void OnSceneStart() override { ActIf(!onClick); }
    void OnPointerClick(const UiPointer&) override { ActIf(onClick); }

    void ActIf(bool due) const;
};

/// Hides its panel, or else its object, some time after each enabling.
class DisableTimer : public Component {
public:
    float time = 1;  ///< Game seconds.
    COMPONENT(DisableTimer, time);

private:
    void OnEnable() override;
};

/// Swaps groups of objects for as long as it is enabled.
class DisableOnActive : public Component {
public:
    std::vector<Ref<SceneObject>> toenable;
    std::vector<Ref<SceneObject>> todisable;  ///< Each gets back the state that it had.
    COMPONENT(DisableOnActive, toenable, todisable);

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowOwn(bool show) const;

    std::vector<std::pair<Ref<SceneObject>, bool>> remembered_;
};

}  // namespace vq
