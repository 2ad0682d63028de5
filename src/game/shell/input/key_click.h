#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace vq {

/// Gives the keyboard a touch button: its key clicks the button on the same object while that is on screen.
class KeyClick : public Component {
public:
    Key key = Key::None;
    COMPONENT(KeyClick, key);

private:
    void OnFrame() override;
};

}  // namespace vq
