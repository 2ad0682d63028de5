/*
 * Ties each feature's window templates to the resource path of their table. The tables have one
 * shape: a constant `ResourcePath`, references to scene objects, and a `RECORD` line that names
 * the table and then its references in the order of their declaration. They hold data only and
 * share no state, so one feature's table can change without touching another's.
 */
#pragma once

// The templates of the economy's windows, a table for each feature.

#include "engine/scene/component.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {

struct CurrencyPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/CurrencyPrefabs";
    Ref<SceneObject> CurrencyPanel, CurrencyItem, CurrencySlot;
    RECORD(CurrencyPrefabs, CurrencyPanel, CurrencyItem, CurrencySlot);
};

struct InventoryPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/InventoryPrefabs";
    Ref<SceneObject> Inventory, InventorySlot, ItemInfo, CategoryTab;
    RECORD(InventoryPrefabs, Inventory, InventorySlot, ItemInfo, CategoryTab);
};

struct CraftPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/CraftPrefabs";
    Ref<SceneObject> CraftWindow, DependencySlot, RecipeSlot;
    RECORD(CraftPrefabs, CraftWindow, DependencySlot, RecipeSlot);
};

struct StorePrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/StorePrefabs";
    Ref<SceneObject> StoreWindows, StoreTitle, StoreItem, PurchaseButton, SpecialOfferFrame, SpecialOfferWindow;
    RECORD(StorePrefabs, StoreWindows, StoreTitle, StoreItem, PurchaseButton, SpecialOfferFrame, SpecialOfferWindow);
};

// The type is spelled `Lootbox` but its fields `LootBox`, so a case-sensitive search for one
// misses the other.
struct LootboxPrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/LootboxPrefabs";
    Ref<SceneObject> LootBoxes, LootBoxSlot, LootBoxResult;
    RECORD(LootboxPrefabs, LootBoxes, LootBoxSlot, LootBoxResult);
};

struct RoulettePrefabs : QuobScriptable {
    static constexpr std::string_view ResourcePath = "Scriptable/RoulettePrefabs";
    Ref<SceneObject> RouletteWindow, RouletteSlot;
    RECORD(RoulettePrefabs, RouletteWindow, RouletteSlot);
};

}  // namespace vq
