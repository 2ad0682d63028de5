#pragma once

#include "game/economy/inventory/quob_inventory_module.h"
#include "game/economy/items/quob_items_module.h"
#include "game/economy/store/quob_store_module.h"
#include "protocol/economy/appearance.h"

namespace vq {

class QuobProfileModule;

/// Stands between the economy and the animal's look in every riding scene: knows what the player owns and wears, has
/// the server change it, and fills the appearance shop with buttons where the scene has one.
class shopfetcher : public Component {
public:
    /// Before the animal is spawned, which dresses itself from the maps.
    static constexpr int kCreationOrder = -60;

    static inline Ref<shopfetcher> instance;
    static inline std::string profileid;

    Ref<SceneObject> Armor;  ///< Holds the ready-made buttons of the category "Types".
    Ref<SceneObject> Types;  ///< Gets a button for each outfit.
    Ref<SceneObject> Pets;   ///< Gets a row for each group of items, pets or not.
    /// The row's template, switched off. Its first text is the title and its second child takes the buttons, the first
    /// of which clears the row's slot.
    Ref<SceneObject> Itemler;
    COMPONENT(shopfetcher, Armor, Types, Pets, Itemler);

    IQuobItems* ItemModule = nullptr;
    IStore* Store = nullptr;
    IQuobInventory* QuobInventory = nullptr;
    QuobProfileModule* profilemodule = nullptr;

    std::vector<QuobStoreItem> storeitems;  ///< Of all stores, in their order.
    std::vector<PackPtr> typegroup;         ///< The outfits: packs of the category "Avatars".
    std::vector<ItemPtr> items;             ///< The catalogue as of the last `itemsall`.
    InventoryItems CurrentItems;            ///< What the player owns.
    AppearanceMap Matd;                     ///< The material variants that the server has stored.
    AppearanceMap Meshd;                    ///< The mesh variants.
    /// There are new buttons, or `CurrentItems` has been fetched.
    Event<> waresChanged;

    /// Whether the player owns the item, or everything in the outfit.
    bool checkitem(std::string_view itemid) const;
    /// These two have the server put an owned item on, or clear the mesh slot of that name, and read the maps back.
    /// The panel "wait" shows meanwhile.
    void equipitem(std::string_view itemid);
    void setitemvoid(const std::string& item);
    /// Claims the reward of a challenge. Only "Lava" has one.
    void grantitem(std::string_view challenge);
    /// Adds a full set of buttons to the shop.
    void itemsall();
    InventoryItems getequippeditems() const;
    void unequipitemsall();
    /// For a login that completes while the scene is open.
    void OnLoginComplete();

    /// What the first store that sells it asks; null when none does.
    const QuobStoreItem* FindInStores(std::string_view itemid) const;
    /// The first instance of the item that the player owns; null for none.
    InventoryItemPtr FindOwned(std::string_view itemid) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnSceneStart() override;

    void TakeModules();
    void ongetstore(const QuobGetStoresResult& result);
    void updateitems();
    void onFetchInventory(const QuobGetInventoryResult& result);
    void QuobInventory_OnItemEquiped(const InventoryItemPtr& item);
    void ReadLookBack();
};

}  // namespace vq
