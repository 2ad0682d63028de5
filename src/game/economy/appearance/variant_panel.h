#pragma once

#include "kits/animal/material_switcher.h"

namespace vq {

class Button;

/// Base of the panels whose buttons change how an animal looks.
class VariantPanel : public Component {
public:
    Ref<MaterialSwitcher> mc;  ///< The player's animal's, unless the scene sets it.
    COMPONENT(VariantPanel, mc);

    Ref<Button> curr;  ///< The button pressed last.

    /// One of its buttons has been pressed.
    virtual void QualityButtons_sendit(SceneObject& g) = 0;

protected:
    void OnSceneStart() override;
    /// Nothing shows as chosen when the panel is next opened.
    void OnDisable() override;

    /// Listens to each button below it that nobody listens to yet.
    void WireButtons();
    void Select(SceneObject& button);
};

/// Colour buttons that set one material slot, on this device only. A button's place among its siblings is its variant.
class UIMatChange : public VariantPanel {
public:
    int mindex = 0;  ///< The material slot.
    COMPONENT(UIMatChange, mindex);

    void QualityButtons_sendit(SceneObject& g) override;
};

}  // namespace vq
