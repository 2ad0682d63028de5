#pragma once

#include "game/economy/items/catalog_models.h"

namespace vq {

enum class PurchaseType { PURCHASED, GRANTED };

/// One owned instance, joined with what the catalogue says of its item.
class QuobInventoryItem : public QuobBaseItem {
public:
    /// `baseItem` is null when the catalogue does not know the item.
    QuobInventoryItem(const ItemInstance& instance, BaseItemPtr baseItem);

    std::string InstanceID;
    bool IsEquippable = false;
    bool IsConsumable = false;
    bool IsStackable = false;
    bool IsTradable = false;
    bool IsRecipe = false;
    bool IsUpgradable = false;
    bool HasLifeTime = false;
    std::optional<Date> Expiration;
    std::optional<Date> PurchaseDate;
    std::optional<int> Count;  ///< Uses left; none for an item without uses.
    int PurchasePrice = 0;
    std::string PurchaseCurrency;
    PurchaseType PurchaseAction = PurchaseType::GRANTED;
    int UpgradeIndex = 0;
    bool Equipped = false;
    bool IsInTrading = false;
    ItemInstance BackendInstance;

    const QuobItemRecipe* GetRecipeData() const override { return baseItem_ ? baseItem_->GetRecipeData() : nullptr; }
    const UpgradeLevels* GetUpgradeList() const override { return baseItem_ ? baseItem_->GetUpgradeList() : nullptr; }

    const TextMap<std::string>& GetInventoryData() const { return BackendInstance.CustomData; }
    std::string GetInventoryDataByKey(std::string_view key) const { return GetInventoryData().ValueOr(key, ""); }
    /// The JSON under `key` as the fields that `T` adds to the item flags; none when nothing is stored there.
    template <class T>
    std::optional<Json::Map> GetInventoryDataAsDictionary(std::string_view key) const {
        const std::string text = GetInventoryDataByKey(key);
        if (text.empty()) return std::nullopt;
        return CustomDataText::WithoutItemFlags(ToDictionary(JsonPlugin::FromJson<T>(text)));
    }

    bool IsMaxUpgrade() const;
    /// These two are null when there is no such level.
    const QuobItemUpgradeState* GetCurrentUpgradeData() const;
    const QuobItemUpgradeState* GetNextUpgradeData() const;

    template <class T>
    std::optional<T> GetCurrentUpgradeCustomData() const {
        return CustomDataOf<T>(GetCurrentUpgradeData());
    }
    template <class T>
    std::optional<T> GetNextUpgradeCustomData() const {
        return CustomDataOf<T>(GetNextUpgradeData());
    }
    /// These two are empty when there is no such level, or its class is unknown.
    Json::Map GetCurrentUpgradeCustomDataAsDictionary() const { return FieldsOf(GetCurrentUpgradeData()); }
    Json::Map GetNextUpgradeCustomDataAsDictionary() const { return FieldsOf(GetNextUpgradeData()); }

    void SetUsageCount(int count) { Count = count; }
    /// Does nothing when fewer uses are left.
    void SpendCount(uint32_t count);

private:
    template <class T>
    static std::optional<T> CustomDataOf(const QuobItemUpgradeState* level) {
        return level ? CustomDataText::Read<T>(level->CustomRawData) : std::nullopt;
    }
    static Json::Map FieldsOf(const QuobItemUpgradeState* level);

    BaseItemPtr baseItem_;
};

/// The inventory's cache shares its items with whoever asks, so a spent use shows everywhere.
using InventoryItemPtr = std::shared_ptr<QuobInventoryItem>;
using InventoryItems = std::vector<InventoryItemPtr>;

}  // namespace vq
