#include "protocol/economy/appearance.h"
#include "server/cloud/accounts/profile_data.h"
#include "server/cloud/economy/inventory.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

struct Wardrobe {
    TextMap<ItemsCustomDataQuob> Bare;  ///< The look of a slot with nothing on, by the slot's name.
    std::vector<int> OutfitSlots;       ///< Mesh slots that a pack first sets to variant 0.
    RECORD(Wardrobe, Bare, OutfitSlots);
};

/// Changes to the animal's look, which the profile's data holds as two texts like "0:2,5:1": slots and their variants.
class Dressing {
public:
    void Wear(const ItemsCustomDataQuob& look) {
        if (look.msnm >= 0) meshes_[look.msnm] = look.msin;
        if (look.mtnm >= 0) materials_[look.mtnm] = look.mtin;
    }

    void Store(Call& call) const {
        Merge(call, PlayerDataKeys::Meshes, meshes_);
        Merge(call, PlayerDataKeys::Materials, materials_);
    }

private:
    /// The game cannot read an empty text, so none is ever stored.
    static void Merge(Call& call, std::string_view key, AppearanceMap variants) {
        if (variants.empty()) return;
        const std::string stored = ReadProfileData(call, call.profile, key).value_or("");
        for (const auto& [slot, variant] : ParseAppearance(stored)) variants.emplace(slot, variant);
        WriteProfileData(call, call.profile, key, FormatAppearance(variants));
    }

    AppearanceMap meshes_;
    AppearanceMap materials_;
};

/// The game asks for an instance when it wants the animal to wear it.
FunctionGetInventoryItemResult WearItem(Call& call, const FunctionKeyRequest& request) {
    ItemInstance instance = Inventory(call, call.profile).Require(request.Key);
    const Catalog& catalog = call.Get<Catalog>();
    const CatalogEntry* item = catalog.Find(instance.ItemId);
    if (!item || item->ItemClass != ItemsCustomDataQuob::kRecordName) return {std::move(instance)};

    Dressing dressing;
    if (item->Bundle) {
        for (const int slot : call.Get<Wardrobe>().OutfitSlots) dressing.Wear({.msnm = slot});
        for (const std::string& part : item->Bundle->BundledItems) dressing.Wear(catalog.Require(part).data);
    }
    dressing.Wear(item->data);
    dressing.Store(call);
    return {std::move(instance)};
}

/// A colour's button names no slot.
void ClearSlot(Call& call, const FunctionKeyRequest& request) {
    if (request.Key.empty()) return;
    const ItemsCustomDataQuob* bare = call.Get<Wardrobe>().Bare.Find(request.Key);
    if (!bare) Refuse(ErrorCode::INVALID_INPUT, "The animal has no such slot");
    Dressing dressing;
    dressing.Wear(*bare);
    dressing.Store(call);
}

}  // namespace

void AddWardrobe(Features& features) {
    features.Load<Wardrobe>("QuobWardrobe");
    features.Write(ServerFunctions::GetItemByInventoryIDMethod, Right::Owner, WearItem);
    features.Write(ServerFunctions::SetItemVoidMethod, Right::Owner, ClearSlot);
}

}  // namespace vq::server
