#pragma once

#include "game/backend/ui/widgets/purchase_button.h"
#include "protocol/economy/store.h"

namespace vq {

/// A price on a store's card, with the badge of its discount.
class StorePurchaseButton : public PurchaseButton {
public:
    Ref<SceneObject> DiscountObject;
    Ref<Text> DiscountLabel;
    COMPONENT(StorePurchaseButton, DiscountObject, DiscountLabel);

    void Display(const std::string& code, int value, PressAction onPress = {}) override;
    using PurchaseButton::Display;
    /// In percent.
    void DrawDicount(int discount);
    void SetPurchaseActivity(bool clickable) { SetActivity(clickable); }

    /// One button under `root` for each of the item's prices, in their order. The pool's buttons are reused, and
    /// those left over are hidden.
    static void ShowPrices(std::vector<Ref<StorePurchaseButton>>& pool, SceneObject& root, const QuobStoreItem& item,
                           const PressAction& onPress);
};

}  // namespace vq
