#pragma once

#include "engine/scene/component.h"
#include "game/shell/navigation/navigation_object.h"

namespace vq {

/// The scene's panels by key. It collects them, shown or hidden, when it is created. A missing key is no error.
class NavigationManager : public Component {
public:
    static constexpr int kCreationOrder = -100;

    /// The panel that the player is on.
    static inline Ref<NavigationObject> current;
    /// The panel "Back".
    static inline Ref<NavigationObject> backbtn;

    COMPONENT(NavigationManager);

    static NavigationObject* Get(std::string_view key) { return vals.ValueOr(key, nullptr); }
    template <class T>
    static T* Get(std::string_view key) {
        const NavigationObject* panel = Get(key);
        return panel ? panel->GetComponent<T>() : nullptr;
    }
    static void Set(std::string_view key, NavigationObject* panel);

    static void SetActive(std::string_view key, bool show);
    /// Switches the panel's object at once, so that hiding is not animated.
    static void SetActive(NavigationObject* panel, bool show);
    /// Swaps `current` with the panel before it.
    static void Back();
    OPERATIONS(Back);

private:
    void OnCreate() override;

    static inline TextMap<Ref<NavigationObject>> vals;
};

}  // namespace vq
