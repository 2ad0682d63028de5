#pragma once

#include "engine/scene/component.h"
#include "game/shell/registry/game_gui.h"

namespace vq {

/// Base of the widgets that a key ties to `GameGUI`.
class GGUI : public Component {
public:
    std::string key;
    COMPONENT(GGUI, key);

    /// The key's entry as of the scene's start; null if it had none.
    std::shared_ptr<GUIVal> val;

    /// Only a `GGUI_RText` shows what is set.
    virtual void Set(float) {}
    virtual void Set(const std::string&) {}

    /// The key's typed getter; empty when there is none. Throws when it is of another type.
    template <class T>
    VALVAL<T> init() const {
        const std::any* getter = GameGUI::GetVal(key);
        return getter ? std::any_cast<VALVAL<T>>(*getter) : nullptr;
    }

protected:
    void OnCreate() override { GameGUI::RegisterGGUI(key, this); }
    void OnSceneStart() override { val = GameGUI::GetVal2(key); }
};

}  // namespace vq
