#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vq {

struct QuobPrice;

/// Shows a price on the `Button` beside it, and reports presses.
class PurchaseButton : public Component {
public:
    /// Gets the currency's code and the amount.
    using PressAction = Callback<const std::string&, int>;

    Ref<Image> CurrencyIcon;
    Ref<Text> CurrencyValue;
    COMPONENT(PurchaseButton, CurrencyIcon, CurrencyValue);

    virtual void Display(const std::string& code, int value, PressAction onPress = {});
    virtual void Display(const QuobPrice& price, PressAction onPress = {});
    /// Whether it can be clicked.
    void SetActivity(bool clickable);

protected:
    void OnCreate() override;

private:
    PressAction OnPress;
    std::string Code;
    int Value = 0;
};

}  // namespace vq
