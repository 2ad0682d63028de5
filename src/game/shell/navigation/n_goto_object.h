#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace vq {

class Image;

/// Goes from one panel to another when clicked. With neither `todisable` nor `togo` it is a Back button, and sends
/// "onback" to the panel that it leaves.
class NGotoObject : public Component, public ClickHandler {
public:
    /// The panel to hide: a key, empty for the one that this is on, or "current". "dontset" hides none, and the one
    /// shown does not become current.
    std::string todisable;
    std::string togo;    ///< The panel to show.
    std::string toback;  ///< Where Back leads from there; empty for the hidden panel.
    bool flip = false;   ///< A second click hides `togo` again.
    Ref<Image> fl;       ///< With `flip`, it stands on its head while `togo` is open.
    COMPONENT(NGotoObject, todisable, togo, toback, flip, fl);

    /// The same navigation in silence. Here an empty `todisable` hides nothing.
    static void Go(std::string_view todisable, std::string_view togo, std::string_view toback);

private:
    struct Route;

    void OnSceneStart() override;
    void OnPointerClick(const UiPointer&) override;

    Quat closedRotation_ = kIdentity;
};

}  // namespace vq
