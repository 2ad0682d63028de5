#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vq {

/// The picture of an item or a currency, with a count.
class SimpleIcon : public Component {
public:
    Ref<Image> Icon;
    Ref<Text> Value;
    COMPONENT(SimpleIcon, Icon, Value);

    void DrawItem(const std::string& itemID);
    void DrawCurrency(const std::string& currencyCode);
    void DrawValue(const std::string& text);
    void HideValue() { Value->Object().SetActive(false); }
    void HideIcon() { Icon->Object().SetActive(false); }

private:
    void Draw(const std::shared_ptr<Sprite>& sprite);
};

}  // namespace vq
