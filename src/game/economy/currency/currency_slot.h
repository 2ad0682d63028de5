#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "protocol/economy/currency.h"

namespace vq {

/// One balance: its amount and its picture.
class CurrencySlot : public Component {
public:
    Ref<Text> ValueTitle;
    Ref<Image> IconImage;
    COMPONENT(CurrencySlot, ValueTitle, IconImage);

    QuobCurrency Currency;

    virtual void Display(const QuobCurrency& currency);
    /// Takes a newer copy of the same currency; another code changes nothing.
    virtual void UpdateCurrency(const QuobCurrency& currency);
};

}  // namespace vq
