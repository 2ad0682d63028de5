/*
 * Shows a price and reports clicks with it. The click handler is bound once, at creation, and
 * reads the stored fields at each press, so displaying another price needs no new binding.
 */
#include "game/backend/ui/widgets/purchase_button.h"

#include "engine/ui/button.h"
#include "game/backend/core/config/icons_data.h"
#include "protocol/economy/currency.h"

namespace vq {

void PurchaseButton::OnCreate() {
    Require<Button>().onClick.Add(this, [this] { OnPress(Code, Value); });
}

void PurchaseButton::Display(const std::string& code, int value, PressAction onPress) {
    Code = code;
    Value = value;
    OnPress = std::move(onPress);
    CurrencyIcon->SetSprite(QuobScriptable::Get<CurrencyIcons>().GetSprite(code));
    CurrencyValue->SetText(std::to_string(value));
}

void PurchaseButton::Display(const QuobPrice& price, PressAction onPress) {
    // Goes through the virtual overload, so a subclass that overrides that one handles both forms.
    Display(price.CurrencyID, price.CurrencyValue, std::move(onPress));
}

void PurchaseButton::SetActivity(bool clickable) {
    Require<Button>().SetInteractable(clickable);
}

}  // namespace vq
