#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "game/economy/store/store_purchase_button.h"
#include "protocol/economy/store.h"

namespace vq {

struct QuobPurchaseStoreItemResult;

/// A card of the store window: what the item is, its prices, and how many are left in the limit's period.
class StoreItem : public Component, public IScrollableItem<QuobStoreItem> {
public:
    Ref<Text> DisplayName, Description, Notification;
    Ref<Image> Icon;
    Ref<SceneObject> PriceRoot;
    COMPONENT(StoreItem, DisplayName, Description, Notification, Icon, PriceRoot);

    std::vector<Ref<StorePurchaseButton>> CurrencyPool;  ///< Grows, never shrinks.
    QuobStoreItem Item;
    std::optional<Date> LimitResetDate;  ///< While the limit of this period is used up.

    void Display(const QuobStoreItem& item) override;

private:
    void OnAfterFrame() override;
    void OnDisable() override;

    void SpawnPrices();
    void ShowLimit(const std::optional<StoreLimitationInfo>& limit);
    /// A wardrobe item that the player has: no second is sold.
    void ShowOwned();
    void SetButtonsActivity(bool clickable);
    void Purchase(const std::string& code, int value);
    void OnPurchase(const QuobPurchaseStoreItemResult& result);

    DatePeriod resetPeriod_ = DatePeriod::Day;  ///< Of the limit that `LimitResetDate` came with.
};

}  // namespace vq
