#pragma once

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace vq {

/// Ends the game when clicked: the "yes" of the panel "exit".
class QuitButton : public Component, public ClickHandler {
public:
    COMPONENT(QuitButton);

private:
    void OnPointerClick(const UiPointer&) override { Engine::Quit(); }
};

}  // namespace vq
