#pragma once

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "protocol/economy/store.h"

namespace vq {

/// A store's tab in the store window.
class StoreTitle : public Component, public IScrollableItem<QuobStoreTitle> {
public:
    Color ActiveColor, DisableColor;  ///< Of the label, while the tab is on and while it is off.
    Ref<Text> Title;
    COMPONENT(StoreTitle, ActiveColor, DisableColor, Title);

    QuobStoreTitle Store;

    void Display(const QuobStoreTitle& title) override;
    /// Selects its store, even when the tab is on already.
    void Activate();
    void SetChangeAction(Callback<const QuobStoreTitle&> action) { ChangeAction = std::move(action); }
    void SetGroup(ToggleGroup* group) { Require<Toggle>().SetGroup(group); }

private:
    void OnCreate() override;
    void OnToggleChanged(bool on);
    void UpdateColor();

    Callback<const QuobStoreTitle&> ChangeAction;
};

}  // namespace vq
