#include "game/shell/input/key_click.h"

#include "engine/input/input.h"
#include "engine/ui/pointer_handlers.h"

namespace vq {

void KeyClick::OnFrame() {
    if (key == Key::None || !Input::WasPressed(key)) return;
    // By index, since a click may change the object.
    for (size_t i = 0; i < Object().Components().size(); ++i) {
        if (auto* handler = dynamic_cast<ClickHandler*>(Object().Components()[i])) handler->OnPointerClick({});
    }
}

}  // namespace vq
