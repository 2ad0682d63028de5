#pragma once

#include "game/economy/items/custom_data_text.h"

namespace vq {

/// A record of the currency catalogue.
class QuobCurrencyPack {
public:
    explicit QuobCurrencyPack(const CatalogItem& record);

    std::string ID;
    std::string DisplayName;
    std::string Description;
    std::string ExternalURL;  ///< Of its picture.
    std::string ItemClass;    ///< The class of the custom data.
    TextMap<QuobCurrency> Currencies;
    std::string CustomData;
    CatalogItem Detail;

    /// The first tag, or empty.
    std::string Tag() const { return Detail.Category(); }

    template <class T>
    std::optional<T> GetCustomData() const {
        return CustomDataText::Read<T>(CustomData);
    }
    /// Throws `InputError` unless the data is compressed.
    Json::Map GetCustomDataAsDictionary() const;
};

}  // namespace vq
