#pragma once

#include "engine/scene/component.h"
#include "engine/ui/input_field.h"

namespace vq {

/// Whether each holds some text. If one does not, a popup tells the player.
bool RequireFilled(std::initializer_list<const InputField*> inputs);

/// Base of the login scene's windows, which stand in for one another and keep nothing typed once they are hidden.
class Form : public Component {
public:
    COMPONENT(Form);

    virtual void Clear() = 0;
    void HideWindow() { Object().SetActive(false); }
    OPERATIONS(Clear, HideWindow);

protected:
    void SwitchTo(const SceneObject* windowTemplate);
    static void Empty(std::initializer_list<InputField*> inputs);

private:
    void OnDisable() override { Clear(); }
};

}  // namespace vq
