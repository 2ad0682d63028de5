/*
 * Holds local copies of what the player owns, what the stores sell, the catalogue and the two
 * appearance maps, and renews them from the modules' answers. The store request made at scene
 * start leads through ongetstore to itemsall, which stocks the shelves. A change of look goes to
 * the inventory module first, and ReadLookBack then fetches the maps again, so they hold what the
 * profile data says and not what was asked for. Other code hears of new buttons or a fetched
 * inventory through waresChanged.
 */
#include "game/economy/appearance/shopfetcher.h"

#include "base/log.h"
#include "engine/content/scenes.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/economy/appearance/shop_shelves.h"
#include "game/economy/appearance/ui_mesh_change.h"
#include "game/shell/navigation/navigation_manager.h"
#include "protocol/constants.h"

namespace vq {
namespace {

constexpr int kSignInScene = 0;
constexpr char kLavaReward[] = "com.Corvantis.Quellaris.magfire";

void ShowWait(bool show) {
    NavigationManager::SetActive("wait", show);
}

/// Whether it is a failure.
bool LogFailure(const QuobBaseResult& result) {
    if (!result.IsSuccess) Log::Error("{}", result.Error->Message);
    return !result.IsSuccess;
}

/// Data without the key leaves the map as it is.
void ReadMap(const TextMap<UserDataRecord>& data, std::string_view key, AppearanceMap& map) {
    if (const UserDataRecord* record = data.Find(key)) map = ParseAppearance(record->Value);
}

}  // namespace

void shopfetcher::OnCreate() {
    if (!QuobModule::Get<QuobAuthModule>().IsLoggedIn()) Scenes::Load(kSignInScene);
    // Has to precede the lines below, and OnEnable and OnSceneStart, which all go through these
    // pointers without a check.
    TakeModules();
    QuobInventory->GetInventoryFromCache({this, &shopfetcher::onFetchInventory});
    profileid = profilemodule->ProfileID();
    instance = this;
    ReadMap(profilemodule->CachedProfileData(), PlayerDataKeys::Materials, Matd);
    ReadMap(profilemodule->CachedProfileData(), PlayerDataKeys::Meshes, Meshd);
}

void shopfetcher::TakeModules() {
    Store = &QuobModule::Get<IStore>();
    QuobInventory = &QuobModule::Get<IQuobInventory>();
    profilemodule = &QuobModule::Get<IProfile>();
    ItemModule = &QuobModule::Get<IQuobItems>();
}

void shopfetcher::OnEnable() {
    Listen(QuobInventory->OnItemEquiped, &shopfetcher::QuobInventory_OnItemEquiped);
    // A purchase is not added to CurrentItems by hand: the whole inventory is fetched again, and
    // that answer also takes down the waiting panel the purchase put up.
    Listen(Store->OnItemPurchased, [this] { updateitems(); });
}

void shopfetcher::OnSceneStart() {
    Store->GetStores({this, &shopfetcher::ongetstore});
}

void shopfetcher::OnLoginComplete() {
    // The modules outlive a login, and so do the subscriptions to them.
    updateitems();
    Store->GetStores({this, &shopfetcher::ongetstore});
    NavigationManager::SetActive("false", true);
}

void shopfetcher::ongetstore(const QuobGetStoresResult& result) {
    if (LogFailure(result)) return;
    // A new answer replaces the old list, so a second request does not double it. An answer
    // without stores keeps the earlier items.
    if (!result.Stores.empty()) storeitems.clear();
    for (const QuobStore& store : result.Stores)
        storeitems.insert(storeitems.end(), store.Items.begin(), store.Items.end());
    itemsall();
}

void shopfetcher::itemsall() {
    items = ItemModule->AllItems();
    typegroup = ItemModule->AllPacks();
    std::erase_if(typegroup, [](const PackPtr& pack) { return pack->Category != "Avatars"; });
    // Without all four objects the scene has no shop to fill, but the lists above are still
    // renewed.
    if (Armor && Types && Pets && Itemler) StockShelves(*this);
    // Raised after the shelves are stocked, because UIMeshChange answers it by wiring the buttons
    // it finds.
    waresChanged.Raise();
}

const QuobStoreItem* shopfetcher::FindInStores(std::string_view itemid) const {
    const auto found = std::ranges::find(storeitems, itemid, &QuobStoreItem::ItemID);
    // Points into storeitems, so it must not be kept past the next store answer, which refills
    // that vector.
    return found == storeitems.end() ? nullptr : &*found;
}

InventoryItemPtr shopfetcher::FindOwned(std::string_view itemid) const {
    const auto found = std::ranges::find(CurrentItems, itemid, &QuobBaseItem::ItemID);
    return found == CurrentItems.end() ? nullptr : *found;
}

bool shopfetcher::checkitem(std::string_view itemid) const {
    const auto owns = [this](std::string_view id) { return FindOwned(id) != nullptr; };
    const auto outfit = std::ranges::find(typegroup, itemid, &QuobBaseItem::ItemID);
    // An outfit of three parts with two owned fails the first test and counts only if the
    // inventory holds the outfit's own ID. An outfit that lists no parts passes, as all_of is true
    // for an empty range.
    return (outfit != typegroup.end() && std::ranges::all_of((*outfit)->PackItemsIDs, owns)) || owns(itemid);
}

void shopfetcher::equipitem(std::string_view itemid) {
    ShowWait(true);
    const InventoryItemPtr owned = FindOwned(itemid);
    if (!owned) return ShowWait(false);
    // ReadLookBack hides the waiting panel itself when its requests are done, so only the failure
    // branch hides it here.
    const auto onWorn = [this](const QuobBaseResult& result) { LogFailure(result) ? ShowWait(false) : ReadLookBack(); };
    QuobInventory->GetItemByInstanceID(owned->InstanceID, {this, onWorn});
}

void shopfetcher::setitemvoid(const std::string& item) {
    ShowWait(true);
    const auto onCleared = [this](const FunctionBoolResult& result) {
        result.Value ? ReadLookBack() : ShowWait(false);
    };
    QuobInventory->SetItemVoidByID(item, {this, onCleared});
}

// Reads the materials, then the meshes, one request after the other. Each way out hides the
// waiting panel. If only the second request fails, Matd is already new and Meshd keeps its earlier
// content.
void shopfetcher::ReadLookBack() {
    const auto onMeshes = [this](const QuobGetProfileDataResult& result) {
        if (result.IsSuccess) ReadMap(result.Data, PlayerDataKeys::Meshes, Meshd);
        ShowWait(false);
    };
    // Takes onMeshes by value, since the answer can arrive after this method has returned.
    const auto onMaterials = [this, onMeshes](const QuobGetProfileDataResult& result) {
        if (!result.IsSuccess) return ShowWait(false);
        ReadMap(result.Data, PlayerDataKeys::Materials, Matd);
        profilemodule->GetProfileData(std::string(PlayerDataKeys::Meshes), {this, onMeshes});
    };
    profilemodule->GetProfileData(std::string(PlayerDataKeys::Materials), {this, onMaterials});
}

void shopfetcher::updateitems() {
    QuobInventory->GetInventory({this, &shopfetcher::onFetchInventory});
}

void shopfetcher::onFetchInventory(const QuobGetInventoryResult& result) {
    // A failed fetch keeps the earlier list, and the steps below run all the same so that the
    // waiting panel does not stay up. UpdateText has to follow this line because it asks
    // checkitem, which reads the list.
    if (result.IsSuccess) CurrentItems = result.AllItems();
    if (UIMeshChange::activemesh) UIMeshChange::activemesh->UpdateText();
    ShowWait(false);
    waresChanged.Raise();
}

void shopfetcher::grantitem(std::string_view challenge) {
    // Ownership is checked first, so a player who crosses again does not request the reward twice.
    if (challenge != "Lava" || checkitem(kLavaReward)) return;
    const auto onGranted = [this](const QuobBaseResult& result) {
        if (!LogFailure(result)) updateitems();
    };
    ItemModule->GrantItem(kLavaReward, {this, onGranted});
}

InventoryItems shopfetcher::getequippeditems() const {
    InventoryItems equipped = CurrentItems;
    std::erase_if(equipped, [](const InventoryItemPtr& item) { return !item->Equipped; });
    return equipped;
}

void shopfetcher::unequipitemsall() {
    // Walks a separate list, so entries of CurrentItems may be replaced while the requests go out.
    for (const InventoryItemPtr& item : getequippeditems()) QuobInventory->UnEquipItem(item->InstanceID, &LogFailure);
}

void shopfetcher::QuobInventory_OnItemEquiped(const InventoryItemPtr& item) {
    const auto entry = std::ranges::find(CurrentItems, item->ItemID, &QuobBaseItem::ItemID);
    // An item that is not in the list yet is ignored here and arrives with the next fetch.
    if (entry != CurrentItems.end()) *entry = item;
}

}  // namespace vq
