/*
 * Draws what a recipe or an item's next upgrade takes, and marks each need as met or not. Both
 * loaders hide their dependency part, ask the crafting module either from its caches or from the
 * server, and use one callback for both ways: it draws the state and then raises OnGetDependency.
 * The state goes on to the list drawer, whose scroller fills slots from a shared prefab, and each
 * slot sets its own tick, cross, picture and counts. Where Resize is set, the height is fitted
 * again after each change of content.
 */
#include "game/economy/crafting/dependency_drawers.h"

#include "engine/ui/theme.h"
#include "game/backend/core/config/icons_data.h"
#include "game/backend/ui/texts/text_utils.h"
#include "game/backend/ui/texts/txt_handlers.h"
#include "game/backend/ui/window_request.h"
#include "game/economy/crafting/quob_crafting_module.h"
#include "game/economy/economy_prefabs.h"
#include "game/economy/inventory/item_texts.h"
#include "game/economy/items/item_sprites.h"
#include "game/economy/items/quob_items_module.h"

namespace vq {
namespace {

// Light enough to read on the dark pill that the count stands on.
Color Met() {
    return ThemeColor("mint");
}
Color Missing() {
    return ThemeColor("berry");
}

ICrafting& Crafting() {
    return QuobModule::Get<ICrafting>();
}

/// Automatic sides fit what is shown, once they know that it has changed.
void FitHeight(const Component& drawer) {
    RectTransform::Of(drawer).Invalidate();
}

}  // namespace

void ItemDependencyDrawer::Draw(const CraftStateContainer& state) {
    std::vector<ItemDependencyState> list = state.GetDependencyList();
    // The pool only grows: with room for 6, a list of 9 raises it to 9, and a later list of 3
    // leaves it at 9. The size has to be read here, before the list is moved into the scroller.
    Scroller->PoolCount = std::max(Scroller->PoolCount, int(list.size()));
    Scroller->Spawn(QuobScriptable::Get<CraftPrefabs>().DependencySlot, std::move(list));
}

void DependencySlot::Display(const ItemDependencyState& state) {
    const bool valid = state.IsValid();
    CheckMark->SetActive(valid);
    Close->SetActive(!valid);
    // Items and currencies have separate sprite tables, so the type must pick the table before the
    // ID means anything. Whatever is not an item is looked up as a currency.
    Icon->SetSprite(state.Type == ItemDependencyType::ITEM ? QuobScriptable::Get<ItemsIcons>().GetSprite(state.ID)
                                                           : QuobScriptable::Get<CurrencyIcons>().GetSprite(state.ID));
    NeedTitle->SetText(std::to_string(state.NeedCount));
    PresentTitle->SetText(std::to_string(state.PresentCount));
    PresentTitle->SetColor(valid ? Met() : Missing());
}

void RecipeDependencyDrawer::Load(const std::string& recipeItemID, bool fromCache) {
    // Both parts stay hidden until Draw shows them, so the previous recipe is not seen under a new
    // request.
    TargetContainer->SetActive(false);
    DependencyContainer->SetActive(false);
    const auto answered = [this](const QuobGetRecipeDependencyStateResult& result) {
        Draw(result.ItemIDToCraft, result.DependencyState);
        OnGetDependency.Raise(result.DependencyState);
    };
    // Whichever recipe's answer comes draws, the earlier one's too, and so does one that finds the drawer hidden.
    const auto done = Ask(this, answered, LateAnswer::Take);
    // The cache form calls back before it returns, so OnGetDependency may be raised inside Load;
    // listeners have to be added before this call.
    if (fromCache) return Crafting().GetRecipeDependencyStateFromCache(recipeItemID, done);
    Crafting().GetRecipeDependencyState(recipeItemID, done);
}

void RecipeDependencyDrawer::Draw(const std::string& itemToCraft, const CraftStateContainer& state) {
    TargetContainer->SetActive(true);
    DependencyContainer->SetActive(!state.IsFreeToCraft());
    // A recipe may name an item that this catalogue does not know.
    const BaseItemPtr target = QuobModule::Get<IQuobItems>().GetFromCache(itemToCraft);
    // An unknown target clears the picture and both texts, since the slots may still hold those of
    // the recipe drawn before.
    TargetIcon->SetSprite(target ? AvatarUtils::GetSprite(*target) : nullptr);
    TargetTitle->SetLiteral(target ? target->DisplayName : "");
    TargetDescription->SetLiteral(target ? target->Description : "");
    DependencyDrawer->Draw(state);
    if (Resize) FitHeight(*this);
}

void ItemUpgradeDrawer::Load(const InventoryItemPtr& item, bool fromCache) {
    DependencyContainer->SetActive(false);
    // The title names the level to come: an item at index 0 is titled with 1. The maximum is
    // passed along because such an item has no further level.
    UpgradeTitle->SetText(ItemTXTHandler::GetUpgradeTitle(item->UpgradeIndex + 1, item->IsMaxUpgrade()));
    UpgradeData->SetText(
        TextUtils::GetNextUpgradeCustomDataAsReadableText(*item, CustomDataTitleColor, CustomDataValueColor));
    UpgradeData->Object().SetActive(!UpgradeData->GetText().empty());
    const auto answered = [this](const QuobGetNextUpgradeStateResult& result) {
        DrawDependencies(result.DependencyState);
        OnGetDependency.Raise(result.DependencyState);
    };
    ShowAnew();
    if (fromCache) {
        Crafting().GetItemNextUpgradeStateFromCache(item->InstanceID, Ask(this, answered));
    } else {
        Crafting().GetItemNextUpgradeState(item->InstanceID, Ask(this, answered));
    }
    // This fits the title and the data text while a server's answer is still awaited.
    // DrawDependencies fits once more when the needs appear.
    if (Resize) FitHeight(*this);
}

void ItemUpgradeDrawer::DrawDependencies(const CraftStateContainer& state) {
    DependencyContainer->SetActive(!state.IsFreeToCraft());
    if (!state.IsFreeToCraft()) DependencyDrawer->Draw(state);
    if (Resize) FitHeight(*this);
}

}  // namespace vq
