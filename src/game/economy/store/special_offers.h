#pragma once

#include <map>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/store/store_purchase_button.h"
#include "protocol/economy/store.h"

namespace vq {

struct QuobPurchaseStoreItemResult;

/// A small picture of an offer, with the time that it has left. It opens the offer's window.
class SpecialOfferFrame : public Component {
public:
    Ref<Image> Icon;
    Ref<Text> Label;  ///< The countdown.
    COMPONENT(SpecialOfferFrame, Icon, Label);

    std::optional<QuobSpecialOffer> Offer;  ///< None while it is off.

    virtual void Load(const QuobSpecialOffer& offer);
    void ShowOfferWindow();
    OPERATIONS(ShowOfferWindow);

protected:
    void OnAfterFrame() override;
    void OnDisable() override { Offer.reset(); }
};

/// One frame for each of the player's offers, under `Root`. A frame goes once its item has been bought anywhere.
class SpecialOfferFrameLoader : public Component {
public:
    Ref<SceneObject> Root;
    COMPONENT(SpecialOfferFrameLoader, Root);

    std::map<int, Ref<SpecialOfferFrame>> FramePool;       ///< By place in the list.
    std::map<std::string, Ref<SpecialOfferFrame>> UIPool;  ///< By store item id.

private:
    void OnEnable() override;
    void DrawOffers(const std::vector<QuobSpecialOffer>& offers);
    void OnItemPurchased(const QuobPurchaseStoreItemResult& result);
};

/// An offer's name, description and prices. It closes when the offer is bought or ends.
class SpecialOfferWindow : public SpecialOfferFrame {
public:
    Ref<Text> DisplayName, Descrition;
    Ref<SceneObject> PriceRoot;
    COMPONENT(SpecialOfferWindow, DisplayName, Descrition, PriceRoot);

    std::vector<Ref<StorePurchaseButton>> CurrencyPool;

    void Load(const QuobSpecialOffer& offer) override;
    void CloseWindow() { Object().SetActive(false); }
    OPERATIONS(CloseWindow);

private:
    void Purchase(const std::string& code, int value);
    void OnPurchase(const QuobPurchaseStoreItemResult& result);
};

}  // namespace vq
