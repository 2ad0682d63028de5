#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace vq {

class Canvas;
class Text;

/// The title menu's start button. It holds the chase camera and the game's canvas back until a second after its click.
class Continue : public Component, public ClickHandler {
public:
    Ref<Canvas> target;        ///< The game's canvas.
    Ref<SceneObject> destroy;  ///< The menu.
    Ref<Text> t;               ///< Its label.
    Ref<SceneObject> lvl;      ///< The level: what is switched on when the game begins.
    /// For a new game, the `NGotoObject` beside it leads to the panel "gender", whose own `Continue` starts the game.
    bool gender = false;
    COMPONENT(Continue, target, destroy, t, lvl, gender);

    /// Raised when the game has begun, a second after the click, with its level switched on.
    static inline Event<> GameBegun;

    /// Resets it: the next start offers a new game.
    static void res();
    OPERATIONS(res);

private:
    void OnCreate() override;
    void OnPointerClick(const UiPointer&) override;

    static Routine BeginGame(Ref<Canvas> canvas, Ref<SceneObject> menu, Ref<SceneObject> level);

    bool asksGender_ = false;
    bool loading_ = false;
};

}  // namespace vq
