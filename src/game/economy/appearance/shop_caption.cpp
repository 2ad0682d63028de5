/*
 * Finds the words for the button chosen last in the shop's panel. The stores are asked first and
 * the player's belongings second, so a thing found in both gets the store's words. When neither
 * knows the id, the labels keep their earlier text.
 */
#include "game/economy/appearance/shop_caption.h"

#include "game/economy/appearance/shopfetcher.h"
#include "game/economy/appearance/ui_mesh_change.h"
#include "game/economy/local/g_item.h"

namespace vq {

void ShopCaption::Show(SceneObject*) {
    const ExtraItem* chosen = UIMeshChange::activemesh ? UIMeshChange::activemesh->current.Get() : nullptr;
    if (!chosen || !shopfetcher::instance) return;
    const GItem* item = chosen->GetComponent<GItem>();
    // A button without an item is a colour, or takes its row's thing off.
    if (!item && chosen->meshindex >= 0) {
        Title->SetText("Take it off");
        About->SetText("Back to how the horse was born.");
        return;
    }
    // A colour's id is its slot name and number joined: "Mane" with 3 gives "Mane3".
    const std::string id = item ? item->ia : chosen->ColorItemID();
    const shopfetcher& shop = *shopfetcher::instance;
    if (const QuobStoreItem* offer = shop.FindInStores(id)) {
        Title->SetLiteral(offer->DisplayName);
        About->SetLiteral(offer->Description);
    } else if (const InventoryItemPtr owned = shop.FindOwned(id)) {
        Title->SetLiteral(owned->DisplayName);
        About->SetLiteral(owned->Description);
    }
}

}  // namespace vq
