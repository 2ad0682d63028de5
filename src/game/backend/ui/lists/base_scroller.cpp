/*
 * Fills a list from the views in AllItems, instantiating more under Root only when they run out.
 */
#include "game/backend/ui/lists/base_scroller.h"

namespace vq {

void BaseScroller::SpawnItems(const Ref<SceneObject>& viewTemplate, int count) {
    ItemPrefab = viewTemplate;
    // Resize only switches views on, so without this a fill of 3 after one of 5 would leave two
    // old views showing.
    Clear();
    Resize(count);
}

void BaseScroller::Clear() {
    for (SceneObject* view : AllItems) view->SetActive(false);
}

void BaseScroller::Resize(int newCount) {
    for (int i = 0; i < newCount; ++i) {
        if (i < std::ssize(AllItems)) {
            AllItems[i]->SetActive(true);
        } else {
            AllItems.push_back(&Instantiate(*ItemPrefab, Root));
        }
        OnItemSpawn(*AllItems[i], i);
    }
}

}  // namespace vq
