/*
 * Draws special offers as small frames and opens a window with the prices of a chosen one. The
 * loader asks the store for the offers whenever it is enabled, fills its pooled frames in list
 * order, and hides a frame when the purchase event names its item. Frame and window share the base
 * Load and the countdown, which both work from Offer. Disabling either one empties Offer, and with
 * it the countdown and the purchase have nothing left to act on.
 */
#include "game/economy/store/special_offers.h"

#include "engine/device/device.h"
#include "game/backend/ui/texts/time_utils.h"
#include "game/backend/ui/ui_view.h"
#include "game/backend/ui/window_request.h"
#include "game/economy/economy_prefabs.h"
#include "game/economy/items/item_sprites.h"
#include "game/economy/store/quob_store_module.h"
#include "protocol/economy/store_settings.h"

namespace vq {

void SpecialOfferFrame::Load(const QuobSpecialOffer& offer) {
    Offer = offer;
    Icon->SetSprite(AvatarUtils::GetSprite(offer));
    Label->SetText("");
    // An offer without an end shows no clock.
    Label->Object().SetActive(offer.OfferEndDate.has_value());
    // Each loaded frame moves to the end, so frames loaded one after another stand in the order of
    // the list, reused or new.
    Object().SetAsLastSibling();
}

void SpecialOfferFrame::OnAfterFrame() {
    if (!Offer || !Offer->OfferEndDate) return;
    // An end equal to the current time counts as over. Hiding leads to OnDisable, which empties
    // Offer, so the method must return before the end date is read again.
    if (*Offer->OfferEndDate <= Device::Now()) return Object().SetActive(false);
    Label->SetText(TimeUtils::CountdownTo(*Offer->OfferEndDate));
}

void SpecialOfferFrame::ShowOfferWindow() {
    if (!Offer) return;
    // A copy, which stays valid even if this frame is disabled and its Offer emptied while the
    // window opens.
    const QuobSpecialOffer offer = *Offer;
    UIView::Show<SpecialOfferWindow>(QuobScriptable::Get<StorePrefabs>().SpecialOfferWindow).Load(offer);
}

void SpecialOfferFrameLoader::OnEnable() {
    // Frames of the last visit are hidden first. After five offers, a new list of three turns
    // places 0 to 2 on again and leaves 3 and 4 hidden.
    for (const auto& [place, frame] : FramePool) {
        if (frame) frame->Object().SetActive(false);
    }
    IStore& store = QuobModule::Get<IStore>();
    // The strip is a quiet part of the lobby: without offers it stays empty.
    const auto draw = [this](const QuobGetSpecialOffersResult& result) {
        if (result.IsSuccess) DrawOffers(result.Offers);
    };
    // Failures are handed to draw as well, hence its test of IsSuccess.
    store.GetSpecialOffers(Ask(this, draw, LateAnswer::Ignore, OnFailure::Handle));
    Listen(store.OnItemPurchased, &SpecialOfferFrameLoader::OnItemPurchased);
}

void SpecialOfferFrameLoader::DrawOffers(const std::vector<QuobSpecialOffer>& offers) {
    for (int i = 0; i < std::ssize(offers); ++i) {
        // For a place not used before, the map adds an empty reference, which the test below takes
        // as the sign to create a frame.
        Ref<SpecialOfferFrame>& frame = FramePool[i];
        if (frame) {
            frame->Object().SetActive(true);
        } else {
            const SceneObject& original = *QuobScriptable::Get<StorePrefabs>().SpecialOfferFrame;
            frame = &Instantiate(original, Root).Require<SpecialOfferFrame>();
        }
        frame->Load(offers[i]);
        UIPool[StoreUtils::GetStoreItemID(offers[i].StoreID, offers[i].ItemID)] = frame;
    }
}

void SpecialOfferFrameLoader::OnItemPurchased(const QuobPurchaseStoreItemResult& result) {
    if (!result.IsSuccess) return;
    const auto frame = UIPool.find(StoreUtils::GetStoreItemID(result.StoreID, result.ItemID));
    if (frame != UIPool.end() && frame->second) frame->second->Object().SetActive(false);
}

void SpecialOfferWindow::Load(const QuobSpecialOffer& offer) {
    // Drops a late purchase answer that belongs to the offer shown before; it would close the
    // window on the new one.
    ShowAnew();
    SpecialOfferFrame::Load(offer);
    DisplayName->SetLiteral(offer.DisplayName);
    Descrition->SetLiteral(offer.Description);
    StorePurchaseButton::ShowPrices(CurrencyPool, *PriceRoot, offer, {this, &SpecialOfferWindow::Purchase});
}

void SpecialOfferWindow::Purchase(const std::string& code, int value) {
    // Offer is empty once the window has been disabled, as happens when the offer ends.
    if (!Offer) return;
    QuobModule::Get<IStore>().PurchaseStoreItem(Offer->ItemID, Offer->StoreID, code, value,
                                                Ask(this, &SpecialOfferWindow::OnPurchase));
}

void SpecialOfferWindow::OnPurchase(const QuobPurchaseStoreItemResult&) {
    PopupViewer::ShowSimplePopup(
        {.Title = "Success Purchase", .Body = "Congratulations! you have successfully purchased an item."});
    CloseWindow();
}

}  // namespace vq
