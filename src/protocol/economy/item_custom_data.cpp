#include "protocol/economy/item_custom_data.h"

#include <algorithm>

namespace vq {
namespace {

template <class T>
Json::Map ReadAs(const Json& source, Reader::Rules rules) {
    T data;
    Reader(rules).Read(data, source);
    return ToDictionary(data);
}

template <class... T>
constexpr std::array kClassesOf{CustomDataClass{T::kRecordName, &ReadAs<T>}...};

constexpr auto kClasses =
    kClassesOf<QuobItemCustomData, QuobDefaultData, ItemsCustomDataQuob, QuobCurrencyPackCustomData,
               QuobRecipeCustomData, QuobUpgradeItemCustomData, ArmorUpgradeData, SwordUpgradeData>;

}  // namespace

const CustomDataClass* CustomDataClass::Find(std::string_view name) {
    const auto found = std::ranges::find(kClasses, name, &CustomDataClass::name);
    return found == kClasses.end() ? nullptr : &*found;
}

}  // namespace vq
