#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace vq {

/// The context button: gameplay shows it, with a caption, while the player can act on something near. It sits on the
/// root of a panel.
class DButton : public Component, public PressHandler {
public:
    using click = Callback<>;

    COMPONENT(DButton);

    click cl;  ///< Called on the press.
    click up;  ///< Called on the release, or when the button is hidden while it is held.

    /// The one on the panel of that key.
    static DButton* Get(std::string_view name);

    void Show(const std::string& text, click onPress);
    void Show(click onPress);
    /// `Show` after `time` real seconds.
    Routine lateshow(std::string text, click onPress, float time);
    void Set(const std::string& text);
    void Hide() { Object().SetActive(false); }

private:
    void OnPointerDown(const UiPointer&) override;
    void OnPointerUp(const UiPointer&) override;
    void OnDisable() override;

    bool held_ = false;
};

}  // namespace vq
