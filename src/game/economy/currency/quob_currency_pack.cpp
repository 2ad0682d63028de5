/*
 * Copies a catalogue record's fields into a pack, and parses the custom data only when it is asked
 * for.
 */
#include "game/economy/currency/quob_currency_pack.h"

#include "game/economy/items/catalog_utils.h"

namespace vq {

// A record without a bundle is handed to `GetQuobCurrencies` as an empty one.
QuobCurrencyPack::QuobCurrencyPack(const CatalogItem& record)
    : ID(record.ItemId),
      DisplayName(record.DisplayName),
      Description(record.Description),
      ExternalURL(record.ItemImageUrl),
      ItemClass(record.ItemClass),
      Currencies(CatalogUtils::GetQuobCurrencies(record.Bundle.value_or(CatalogBundle()))),
      CustomData(record.CustomData),
      Detail(record) {}

Json::Map QuobCurrencyPack::GetCustomDataAsDictionary() const {
    return CustomDataText::Fields(ItemClass, JsonPlugin::FromJsonDecompress<Json>(CustomData));
}

}  // namespace vq
