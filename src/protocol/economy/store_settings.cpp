/*
 * Edits and looks up the list of store ids and the limits set per item. A limit is kept under one
 * text key built from both ids, so setting, finding and removing it must all build the key the
 * same way.
 */
#include "protocol/economy/store_settings.h"

#include <algorithm>

namespace vq {

std::string StoreUtils::GetStoreItemID(std::string_view storeID, std::string_view itemID) {
    std::string id = std::string(storeID).append(itemID);
    // Store "Shop 1" and item "Red Hat" give "Shop1RedHat".
    std::erase(id, ' ');
    return id;
}

void StoresContainer::AddStoreID(const std::string& id) {
    if (std::ranges::count(StoresIDs, id) == 0) StoresIDs.push_back(id);
}

void StoresContainer::RemoveID(const std::string& id) {
    // An unknown id is skipped, since erasing the end iterator is undefined.
    if (const auto found = std::ranges::find(StoresIDs, id); found != StoresIDs.end()) StoresIDs.erase(found);
}

void StoresContainer::AddOrUpdateLimitation(std::string_view storeID, std::string_view itemID,
                                            StoreLimitationMeta meta) {
    LimitationMeta[StoreUtils::GetStoreItemID(storeID, itemID)] = meta;
}

const StoreLimitationMeta* StoresContainer::GetLimitationMeta(std::string_view storeID, std::string_view itemID) const {
    return LimitationMeta.Find(StoreUtils::GetStoreItemID(storeID, itemID));
}

void StoresContainer::CheckForRemoveLimitation(std::string_view storeID, std::string_view itemID) {
    LimitationMeta.Remove(StoreUtils::GetStoreItemID(storeID, itemID));
}

}  // namespace vq
