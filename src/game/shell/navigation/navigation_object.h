#pragma once

#include "engine/scene/component.h"

namespace vq {

/// A panel: a screen, popup or group of buttons that `NavigationManager` shows and hides by its key.
class NavigationObject : public Component {
public:
    std::string key;
    bool enableback = false;         ///< The back button shows with this panel.
    Ref<NavigationObject> previous;  ///< Where Back leads.
    COMPONENT(NavigationObject, key, enableback, previous);

    /// Shows it.
    void Animate();
    /// Hides it.
    void Fade();
    OPERATIONS(Animate, Fade);
};

}  // namespace vq
