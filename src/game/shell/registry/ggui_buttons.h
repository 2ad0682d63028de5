#pragma once

#include "engine/ui/pointer_handlers.h"
#include "game/shell/registry/ggui.h"

namespace vq {

/// Invokes its key's command when clicked.
class GGUI_Button : public GGUI, public ClickHandler {
public:
    int vv = 0;  ///< The command's one argument.
    COMPONENT(GGUI_Button, vv);

private:
    void OnPointerClick(const UiPointer&) override;
};

/// Invokes the commands of its two keys in turn.
class GGUI_DButton : public GGUI, public ClickHandler {
public:
    std::string key2;
    int vv = 0;  ///< The commands' one argument.
    COMPONENT(GGUI_DButton, key2, vv);

    std::shared_ptr<GUIVal> val2;  ///< The entry of `key2`.

private:
    void OnSceneStart() override;
    void OnPointerClick(const UiPointer&) override;

    bool firstIsNext_ = true;
};

/// Flips a state with each click, and passes it to its key's command.
class GGUI_Switch : public GGUI, public ClickHandler {
public:
    bool useColors = false;
    Color cenabled;   ///< Of its image while the state is on.
    Color cdisabled;  ///< And while it is off.
    COMPONENT(GGUI_Switch, useColors, cenabled, cdisabled);

private:
    void OnSceneStart() override;
    void OnPointerClick(const UiPointer&) override;
    void ShowState();

    bool state_ = false;
};

}  // namespace vq
