/*
 * Shows a store item's prices as pooled buttons, each with an optional discount badge. ShowPrices
 * hides the whole pool, then turns on and fills one button per price, adding to the pool only when
 * it runs out.
 */
#include "game/economy/store/store_purchase_button.h"

#include "engine/ui/layout_group.h"
#include "game/backend/ui/texts/text_utils.h"
#include "game/economy/economy_prefabs.h"

namespace vq {
namespace {

constexpr Vec2 kMiddleCentre{0.5f, 0.5f}, kMiddleRight{1, 0.5f};

}  // namespace

void StorePurchaseButton::Display(const std::string& code, int value, PressAction onPress) {
    PurchaseButton::Display(code, value, std::move(onPress));
    // A reused button may still carry the badge and alignment of an earlier discount.
    DiscountObject->SetActive(false);
    if (auto* layout = GetComponent<LayoutGroup>()) layout->SetAlignment(kMiddleCentre);
}

void StorePurchaseButton::DrawDicount(int discount) {
    DiscountObject->SetActive(true);
    DiscountLabel->SetText(TextUtils::GetDiscountText(discount));
    if (auto* layout = GetComponent<LayoutGroup>()) layout->SetAlignment(kMiddleRight);
}

void StorePurchaseButton::ShowPrices(std::vector<Ref<StorePurchaseButton>>& pool, SceneObject& root,
                                     const QuobStoreItem& item, const PressAction& onPress) {
    for (const Ref<StorePurchaseButton>& button : pool) button->Object().SetActive(false);
    size_t index = 0;
    for (const auto& [code, price] : item.Prices) {
        // With two buttons in the pool and three prices, only the third price creates one.
        if (index == pool.size()) {
            const SceneObject& original = *QuobScriptable::Get<StorePrefabs>().PurchaseButton;
            pool.emplace_back(&Instantiate(original, &root).Require<StorePurchaseButton>());
        }
        StorePurchaseButton& button = *pool[index++];
        button.Object().SetActive(true);
        button.Display(code, price, onPress);
        // Must come after Display, which hides the badge.
        if (item.HasDiscount(code)) button.DrawDicount(item.GetDiscount(code));
    }
}

}  // namespace vq
