/*
 * Gives each kind of economy list a concrete component type: the shared template is the list, and
 * a subclass fixes its element type and its preload distance, 0.7 for inventory items and 0.75 for
 * the others.
 */
#pragma once

// The lists of the economy's windows.

#include "game/backend/ui/lists/preload_scroller.h"
#include "protocol/economy/crafting.h"
#include "protocol/economy/store.h"

namespace vq {

// A declaration is enough for `std::shared_ptr`, which may name an incomplete type.
class QuobInventoryItem;

class SimpleItemScroller : public PreloadScroller<std::shared_ptr<QuobInventoryItem>> {
public:
    COMPONENT(SimpleItemScroller);
    float DeltaToPreload() const override { return 0.7f; }
};

class ItemDependencyScroller : public PreloadScroller<ItemDependencyState> {
public:
    COMPONENT(ItemDependencyScroller);
    float DeltaToPreload() const override { return 0.75f; }
};

class StoreContentScroller : public PreloadScroller<QuobStoreItem> {
public:
    COMPONENT(StoreContentScroller);
    float DeltaToPreload() const override { return 0.75f; }
};

class StoreTitleScroller : public PreloadScroller<QuobStoreTitle> {
public:
    COMPONENT(StoreTitleScroller);
    float DeltaToPreload() const override { return 0.75f; }
};

}  // namespace vq
