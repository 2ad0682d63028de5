/*
 * Lets the player try variants on locally before buying or equipping them. A press puts the
 * button's variants on the animal, records the button in current and the panel in activemesh, then
 * sets the action label and the camera framing. UnlockOrEquip works from that record: a locked
 * item goes to the store, the rest to shopfetcher, which also answers every question of ownership.
 * Disabling the panel reloads the animal's look.
 */
#include "game/economy/appearance/ui_mesh_change.h"

#include "game/backend/ui/window_request.h"
#include "game/economy/appearance/anim_mat_loader.h"
#include "game/economy/appearance/shopfetcher.h"
#include "game/economy/local/g_item.h"
#include "game/shell/assets/asset_manager.h"
#include "game/shell/navigation/n_goto_object.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/registry/ggui.h"
#include "game/shell/settings/zyv_pref_base.h"
#include "game/shell/utility.h"

namespace vq {
namespace {

/// Metres. A part that is no larger is not worth a close-up.
constexpr float kSmallestFramed = 0.2f;

void SetActionLabel(const std::string& text) {
    if (GGUI* label = GameGUI::GetGGUI("itemunlock")) label->Set(text);
}

/// Null for a button whose item is owned, and for one that sells nothing.
const GItem* LockedItemOf(const ExtraItem& button) {
    const GItem* item = button.GetComponent<GItem>();
    return item && !shopfetcher::instance->checkitem(item->ia) ? item : nullptr;
}

// The store ID decides which list is searched: "pets" and "items" stand in the catalogue, and any
// other store is taken to sell outfits.
bool IsInCatalogue(const GItem& item) {
    const auto isIn = [&](const auto& list) { return std::ranges::count(list, item.ia, &QuobBaseItem::ItemID) > 0; };
    const shopfetcher& shop = *shopfetcher::instance;
    return item.storeid == "pets" || item.storeid == "items" ? isIn(shop.items) : isIn(shop.typegroup);
}

/// For a button without an item: a colour, or the one that clears its row's slot.
void EquipPlain(const ExtraItem& button) {
    if (button.meshindex == -1) shopfetcher::instance->equipitem(button.ColorItemID());
    // The mesh slot is left alone while the "Colors" panel is open, and cleared when that panel is
    // closed or absent.
    const NavigationObject* colors = NavigationManager::Get("Colors");
    if (!colors || !colors->Object().IsActive()) shopfetcher::instance->setitemvoid(button.meshname);
}

}  // namespace

void UIMeshChange::OnSceneStart() {
    // Goes first because it finds mc, or throws, and the lookup of am below starts from mc.
    VariantPanel::OnSceneStart();
    Store = &QuobModule::Get<IStore>();
    if (!am && mc) am = mc->GetComponent<MeshSwitcher>();
    // On a slow line the shop may be opened before its buttons are there.
    if (shopfetcher::instance) shopfetcher::instance->waresChanged.Add(this, [this] { WireButtons(); });
}

void UIMeshChange::OnDisable() {
    VariantPanel::OnDisable();
    if (AnimMatLoader* loader = am ? am->GetComponent<AnimMatLoader>() : nullptr) loader->Reload();
}

void UIMeshChange::QualityButtons_sendit(SceneObject& g) {
    // One button may carry several variants, for instance a mesh and its matching material. All of
    // them are tried on, but the first alone stands for the button in the label, the framing and
    // the later purchase.
    const std::vector<ExtraItem*> variants = g.GetComponents<ExtraItem>();
    if (variants.empty()) return;
    Select(g);
    for (const ExtraItem* variant : variants) TryOn(*variant);
    current = variants.front();
    activemesh = this;

    // An owned item or one without a GItem reads "Equip", and a locked one at 250 reads "250
    // Unlock". A locked item with the price -1 leaves the label as it is.
    if (const GItem* locked = LockedItemOf(*current); !locked) {
        SetActionLabel("Equip");
    } else if (locked->price != -1) {
        SetActionLabel(fmt::format("{} Unlock", locked->price));
    }
    FrameCurrent();
}

void UIMeshChange::TryOn(const ExtraItem& variant) {
    // A negative index means that the variant does not touch that side, so a colour keeps the mesh
    // and a mesh keeps the colour.
    if (variant.matindex >= 0) {
        mc->Set(variant.matname, variant.matindex);
        // Coats show only on the first body.
        const auto isShown = [](const Ref<Renderer>& renderer) { return renderer && renderer->Object().IsActive(); };
        if (variant.matname == "Body" && std::ranges::none_of(mc->slots.at(0).renderers, isShown)) am->Set("Body", 0);
    }
    // Comes last, so a variant that names its own "Body" mesh wins over the fallback to the first
    // body.
    if (variant.meshindex >= 0) am->Set(variant.meshname, variant.meshindex);
}

void UIMeshChange::FrameCurrent() {
    const MeshSlot* slot = lookcam && current->meshindex >= 0 ? am->Find(current->meshname) : nullptr;
    SceneObject* part = nullptr;
    // An index past the slot's variants leaves part null, which frames the whole animal.
    if (slot && current->meshindex < std::ssize(slot->variants)) part = slot->variants[current->meshindex];
    const Vec3 edges = part ? Utility::CalculateBounds(*part, true).Size() : Vec3(0);
    const float longest = std::max({edges.x, edges.y, edges.z});
    meshchange.part.Raise(part);
    // A part 0.5 metres long asks for 1 metre of room. One of 0.2 metres or less, or no part at
    // all, gets kWholeAnimal, though a small part is still passed on as the target.
    meshchange.size.Raise(longest > kSmallestFramed ? 2 * longest : kWholeAnimal);
}

void UIMeshChange::UnlockOrEquip() {
    // Works on the panel pressed last, which need not be the one this is called on.
    if (!activemesh || !activemesh->current) return;
    const ExtraItem& button = *activemesh->current;
    // Buying ends the call without equipping. Once the new inventory is in, the label turns to
    // "Equip" and a second press puts the item on.
    if (const GItem* locked = LockedItemOf(button)) return Buy(*locked);

    if (const GItem* item = button.GetComponent<GItem>()) {
        if (!IsInCatalogue(*item)) return;
        shopfetcher::instance->equipitem(item->ia);
    } else {
        EquipPlain(button);
    }
    const auto hasMaterial = [](const ExtraItem* variant) { return variant->matindex >= 0; };
    // Checks all variants of the button, not just current, as the material may sit on a later one.
    // A button with meshes alone skips the save.
    if (std::ranges::any_of(button.Object().GetComponents<ExtraItem>(), hasMaterial)) ZyvPrefBase::Save();
    AssetManager::playSound("equip", Vec3(0), false, 0, 1);
}

void UIMeshChange::Buy(const GItem& item) {
    if (!Store) Store = &QuobModule::Get<IStore>();
    NavigationManager::SetActive("wait", true);
    // The waiting panel must come down, so the answer is taken whatever the shop shows by then.
    Store->PurchaseStoreItem(item.ia, item.storeid, "GD", item.price,
                             Ask(this, &UIMeshChange::onpurchase, LateAnswer::Take, OnFailure::Handle));
}

// After a success the waiting panel stays up until shopfetcher has fetched the inventory again and
// hides it in onFetchInventory.
void UIMeshChange::onpurchase(const QuobBaseResult& result) {
    // The store announces a success, and the controller takes it from there.
    if (result.IsSuccess) return;
    NavigationManager::SetActive("wait", false);
    // Only a lack of coins offers the way to more of them; any other error is shown as it came.
    if (result.Error->FabCode != ServiceCode::InsufficientFunds) return PopupViewer::ShowFabError(result.Error);
    PopupViewer::ShowYesNoPopup({.Title = "Not Enough Coins",
                                 .Body = "You don't have enough coins! Would you like to add coins now?",
                                 .OnYesAction = [] { NGotoObject::Go("colors", "main", ""); }});
}

void UIMeshChange::UpdateText() {
    if (!activemesh || !activemesh->current) return;
    // Called by shopfetcher after each inventory answer, so a finished purchase changes the label
    // without another press.
    SetActionLabel(LockedItemOf(*activemesh->current) ? "Unlock" : "Equip");
}

}  // namespace vq
