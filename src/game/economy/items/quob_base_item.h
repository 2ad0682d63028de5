#pragma once

#include "game/backend/core/config/linked_data.h"
#include "game/economy/items/custom_data_text.h"
#include "protocol/economy/recipes.h"

namespace vq {

/// What catalogue items, packs, lootboxes and owned instances have in common.
class QuobBaseItem {
public:
    virtual ~QuobBaseItem() = default;

    std::string ItemID;
    std::string DisplayName;
    std::string Description;
    std::string Category;
    std::string ItemClass;  ///< The class of the custom data.
    std::string ExternalIconURL;
    ItemType Type = ItemType::ITEMS;
    Amounts Prices;
    std::string CustomData;  ///< Compressed JSON; read it with `GetCustomData`.

    template <class T>
    std::optional<T> GetCustomData() const {
        return CustomDataText::Read<T>(CustomData);
    }
    /// The fields that the item's class adds to the flags. Throws `InputError` unless the data is compressed.
    Json::Map GetCustomDataAsDictionary() const;

    /// These two are null for an item without.
    virtual const QuobItemRecipe* GetRecipeData() const { return nullptr; }
    virtual const UpgradeLevels* GetUpgradeList() const { return nullptr; }

    /// The template and the asset that the content links to this item's id, or null.
    SceneObject* GetLinkedPrefab() const { return QuobScriptable::Get<LinkedPrefabData>().GetLinkedData(ItemID); }
    template <class T>
    auto GetLinkedScriptable() const {
        return QuobScriptable::Get<LinkedScriptableData>().GetScriptableData<T>(ItemID);
    }

protected:
    QuobBaseItem() = default;
    /// `type` holds unless the custom data names another.
    QuobBaseItem(const CatalogItem& record, ItemType type);
};

}  // namespace vq
