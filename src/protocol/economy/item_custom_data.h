#pragma once

#include "protocol/custom_data.h"
#include "protocol/economy/catalog_item.h"

namespace vq {

/// What every item's custom data holds.
struct QuobItemCustomData : QuobBaseCustomData {
    bool IsEquippable = false;
    bool IsConsumable = false;
    bool IsStackable = false;
    bool IsTradable = false;
    bool IsRecipe = false;
    vq::ItemType ItemType = vq::ItemType::ITEMS;
    RECORD(QuobItemCustomData, IsEquippable, IsConsumable, IsStackable, IsTradable, IsRecipe, ItemType);
};

struct QuobDefaultData : QuobItemCustomData {
    RECORD(QuobDefaultData);
};

/// What wearing the item does to the animal. A slot of -1 is none.
struct ItemsCustomDataQuob : QuobItemCustomData {
    int msnm = -1;  ///< The mesh slot.
    int mtnm = -1;  ///< The material slot.
    int mtin = 0;   ///< The material variant.
    int msin = 0;   ///< The mesh variant.
    RECORD(ItemsCustomDataQuob, msnm, mtnm, mtin, msin);
};

struct QuobCurrencyPackCustomData : QuobBaseCustomData {
    RECORD(QuobCurrencyPackCustomData);
};

struct QuobRecipeCustomData : QuobBaseCustomData {
    RECORD(QuobRecipeCustomData);
};

struct QuobUpgradeItemCustomData : QuobBaseCustomData {
    RECORD(QuobUpgradeItemCustomData);
};

struct ArmorUpgradeData : QuobUpgradeItemCustomData {
    int Defence = 0;
    float ChanceToDodge = 0;
    float BlockChance = 0;
    std::string Label;
    RECORD(ArmorUpgradeData, Defence, ChanceToDodge, BlockChance, Label);
};

struct SwordUpgradeData : QuobUpgradeItemCustomData {
    int Attack = 0;
    float AttackSpeed = 0;
    float CritChance = 0;
    std::string Label;
    RECORD(SwordUpgradeData, Attack, AttackSpeed, CritChance, Label);
};

/// One of the classes above, for data that names its class at run time.
struct CustomDataClass {
    std::string_view name;
    /// Reads `source` as this class and lists every field with its value. Throws `InputError`.
    Json::Map (*read)(const Json& source, Reader::Rules rules);

    /// Null for an unknown name.
    static const CustomDataClass* Find(std::string_view name);
};

}  // namespace vq
