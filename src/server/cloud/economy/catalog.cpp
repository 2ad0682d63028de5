/*
 * Turns the title's item documents into the table that the economy looks items up in, and into the
 * listings that the game is sent. The constructor compiles each authored record, files it by id,
 * then reads the categories, recipes, upgrades and currency packs. Contents are checked last,
 * against the full table. After that nothing here changes, and the lookups differ in how they
 * treat an unknown id: null, a refusal or a loading error.
 */
#include "server/cloud/economy/catalog.h"

#include "protocol/constants.h"
#include "server/cloud/economy/wallet.h"

namespace vq::server {
namespace {

/// The documents that together list the items, in order: what the animal wears first.
constexpr std::array<std::string_view, 2> kItemDocuments{"QuobWardrobeItems", CatalogKeys::Items};
// The item itself is depth 0, so packs may nest four levels below it. One that holds itself
// reaches depth 5 and is rejected, which also ends the recursion.
constexpr int kMaxPackDepth = 4;

/// An item as designers write it: the custom data in the open, and without the flags that repeat the record.
struct AuthoredItem : CatalogItem {
    std::string Row;  ///< The row of the appearance shop, which the game reads from `DisplayName`.
    Json Data;        ///< Of class `ItemClass`, by default `QuobDefaultData`.
    Json Look;        ///< In place of `Data`: an `ItemsCustomDataQuob`.
    /// Sold to a player who has none only. What the animal wears is, unless it says otherwise.
    std::optional<bool> OneOfAKind;
    RECORD(AuthoredItem, Row, Data, Look, OneOfAKind);
};

// Picks `Look` over `Data`, then overwrites the three flags from the record itself, so the two
// cannot disagree.
Json CompleteCustomData(const AuthoredItem& item, const CustomDataClass& type) {
    Json data = item.Look.IsNull() ? item.Data : item.Look;
    data["IsConsumable"] = item.Uses() > 0;
    data["IsStackable"] = item.IsStackable;
    data["IsTradable"] = item.IsTradable;
    // A type that the designer wrote stays. Otherwise a container wins over a bundle when an item
    // has both.
    if (!data.Find("ItemType"))
        data["ItemType"] = ToJson(item.Container ? ItemType::LOOT_BOXES
                                  : item.Bundle  ? ItemType::PACKS
                                                 : ItemType::ITEMS);
    return type.read(data, Reader::Rules::Strict);
}

CatalogEntry Compile(const Json& source, bool worn) {
    const auto item = FromContent<AuthoredItem>(source);
    // The item's own name is kept here, before `Row` may replace `DisplayName` below.
    CatalogEntry entry{item, item.DisplayName};
    entry.oneOfAKind = item.OneOfAKind.value_or(worn);
    if (!item.Row.empty()) entry.DisplayName = item.Row;
    if (item.ItemClass.empty())
        entry.ItemClass = item.Look.IsNull() ? QuobDefaultData::kRecordName : ItemsCustomDataQuob::kRecordName;

    const CustomDataClass* type = CustomDataClass::Find(entry.ItemClass);
    if (!type) source.Fail(fmt::format("'{}' is no class of custom data", entry.ItemClass));
    const Json data = CompleteCustomData(item, *type);
    entry.CustomData = JsonPlugin::ToJsonCompress(data);
    entry.data = FromJson<ItemsCustomDataQuob>(data);

    // A grant adds `Uses()` to an existing row, so zero would add nothing, and one row has room
    // for a single expiry and a single equipped flag.
    if (item.IsStackable && (item.Uses() == 0 || item.LifeSeconds() || entry.data.IsEquippable))
        source.Fail("a stackable item needs a UsageCount, and can neither expire nor be equipped");
    // `Inventory::Create` reads its new row back only if it expires after now, which a life of
    // zero would not.
    if (item.LifeSeconds() == 0u) source.Fail("a UsagePeriod is at least one second");
    return entry;
}

}  // namespace

Catalog::Catalog(const Features& features) {
    for (const std::string_view key : kItemDocuments) {
        for (const Json& source : features.RawDocument(key).AsList()) {
            const CatalogEntry entry = Compile(source, key == kItemDocuments.front());
            if (!entries_.emplace(entry.ItemId, entry).second) source.Fail("another item has this ItemId");
            published_.ItemsResult.Catalog.push_back(entry);
        }
    }
    for (const std::string_view key : kCategoryKeys)
        published_.Categories[key] = JsonPlugin::ToJson(features.Document<Categories>(key));
    published_.Recipes = features.Document<QuobRecipeContainer>(TitleKeys::ItemsRecipe);
    published_.Upgrades = features.Document<QuobItemUpgradesContainer>(TitleKeys::ItemsUpgrades);
    published_.LootboxTable = features.Document<QuobLootboxTable>("QuobLootboxTable");
    currencyPacks_.Catalog = features.Document<std::vector<CatalogItem>>(CatalogKeys::Currency);

    // Currency packs are not put into `entries_`: their contents are checked against it, but
    // `Find` does not look among them.
    for (CatalogItem& pack : currencyPacks_.Catalog) {
        pack.ItemClass = QuobCurrencyPackCustomData::kRecordName;
        pack.CustomData = JsonPlugin::ToJsonCompress(QuobCurrencyPackCustomData());
        CheckContents(features, pack, 0);
    }
    // Needs every entry in place, since a pack may name an item that is listed after it.
    for (const CatalogItem& item : published_.ItemsResult.Catalog) CheckContents(features, item, 0);
}

// The pointer stays good as long as the catalogue, whose entries do not change after construction.
const CatalogEntry* Catalog::Find(const std::string& itemID) const {
    const auto found = entries_.find(itemID);
    return found == entries_.end() ? nullptr : &found->second;
}

const CatalogEntry& Catalog::Require(const std::string& itemID) const {
    const CatalogEntry* entry = Find(itemID);
    if (!entry) Refuse(ServiceCode::ItemNotFound, ErrorCode::ITEM_NOT_FOUND, "There is no such item");
    return *entry;
}

const CatalogEntry& Catalog::Check(const std::string& itemID, std::string_view where) const {
    const CatalogEntry* entry = Find(itemID);
    if (!entry) throw InputError("the title's {} names the unknown item '{}'", where, itemID);
    return *entry;
}

// Recurses through the packs: one with 100 of a currency, holding a pack with 50 of it, gives 150.
// An id listed twice counts twice. The depth limit checked at loading keeps this finite.
Amounts Catalog::CurrenciesIn(const CatalogItem& item) const {
    if (!item.Bundle) return {};
    Amounts sum = item.Bundle->BundledVirtualCurrencies;
    for (const std::string& id : item.Bundle->BundledItems) AddAmounts(sum, CurrenciesIn(Require(id)));
    return sum;
}

void Catalog::CheckContents(const Features& features, const CatalogItem& item, int depth) const {
    const std::string where = fmt::format("item '{}'", item.ItemId);
    if (depth > kMaxPackDepth) throw InputError("the title's {} is packed inside itself, or too deeply", where);
    CheckCurrencies(features, item.VirtualCurrencyPrices, where);
    if (item.Bundle) {
        CheckCurrencies(features, item.Bundle->BundledVirtualCurrencies, where);
        for (const std::string& id : item.Bundle->BundledItems) CheckContents(features, Check(id, where), depth + 1);
    }
    if (item.Container) {
        CheckCurrencies(features, item.Container->VirtualCurrencyContents, where);
        // A lootbox's content only has to exist. It is not followed, so a box may list another box
        // without adding depth.
        for (const std::string& id : item.Container->ResultTableContents) Check(id, where);
    }
}

}  // namespace vq::server
