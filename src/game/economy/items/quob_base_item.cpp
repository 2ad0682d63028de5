/*
 * Fills the fields shared by the catalogue models and reads an item's custom data by its class
 * name.
 */
#include "game/economy/items/quob_base_item.h"

#include "protocol/constants.h"

namespace vq {

QuobBaseItem::QuobBaseItem(const CatalogItem& record, ItemType type)
    : ItemID(record.ItemId),
      DisplayName(record.DisplayName),
      Description(record.Description),
      Category(record.Tags.empty() ? QuobConstants::UndefinedCategory : record.Tags.front()),
      ItemClass(record.ItemClass),
      ExternalIconURL(record.ItemImageUrl),
      Prices(record.VirtualCurrencyPrices),
      CustomData(record.CustomData) {
    // Reads the `CustomData` member, which the initialiser list has already filled. Readable data
    // overrides `type`: a record passed as `ITEMS` whose data says `PACKS` becomes `PACKS`.
    const auto data = GetCustomData<QuobItemCustomData>();
    Type = data ? data->ItemType : type;
}

Json::Map QuobBaseItem::GetCustomDataAsDictionary() const {
    const Json source = JsonPlugin::FromJsonDecompress<Json>(CustomData);
    return CustomDataText::WithoutItemFlags(CustomDataText::Fields(ItemClass, source));
}

}  // namespace vq
