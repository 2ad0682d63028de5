#pragma once

#include "engine/scene/component.h"

namespace vq {

class ZyvTweener;

/// A panel: a screen, popup or group of buttons that `NavigationManager` shows and hides by its key.
class NavigationObject : public Component {
public:
    std::string key;
    bool enableback = false;         ///< The back button shows with this panel.
    Ref<NavigationObject> previous;  ///< Where Back leads.
    /// If positive, its tweens play forward to show it and backward to hide it, and hiding takes this many seconds.
    float time = 0;
    COMPONENT(NavigationObject, key, enableback, previous, time);

    /// Shows it.
    void Animate();
    /// Hides it.
    void Fade();
    OPERATIONS(Animate, Fade);

private:
    /// Those on the objects that were active at its first showing.
    std::optional<std::vector<Ref<ZyvTweener>>> tweeners;
    bool canceldisable = false;  ///< It has been shown again since it was last told to hide.
};

}  // namespace vq
