#pragma once

#include "engine/ui/toggle.h"
#include "game/economy/widgets/economy_scrollers.h"

namespace vq {

/// Whether the window asks for every store at once, or for a store's items when its tab is chosen.
enum class StoreLoad { LOAD_ALL_AT_ONCE, LOAD_PER_TITLE };

/// The stores as tabs, and the chosen store's items as cards.
class StoreWindow : public Component {
public:
    Ref<StoreTitleScroller> TitleScroller;
    Ref<ToggleGroup> TitleGroup;
    Ref<StoreContentScroller> ContentScroller;
    StoreLoad LoadType = StoreLoad::LOAD_ALL_AT_ONCE;
    COMPONENT(StoreWindow, TitleScroller, TitleGroup, ContentScroller, LoadType);

    void CloseStore() { Object().SetActive(false); }
    OPERATIONS(CloseStore);

private:
    void OnEnable() override;

    void SpawnTabs(const std::vector<QuobStoreTitle>& tabs);
    void SelectStore(const QuobStoreTitle& tab);
    void SpawnItems(std::vector<QuobStoreItem> items);

    std::vector<QuobStore> stores_;  ///< The last list, when it came all at once.
};

}  // namespace vq
