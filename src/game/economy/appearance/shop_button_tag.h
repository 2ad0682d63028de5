#pragma once

#include "engine/ui/text.h"

namespace vq {

/// The corner of a shop button: a tick once the player owns its thing, and else its price while a store sells it.
class ShopButtonTag : public Component {
public:
    Ref<SceneObject> Owned;
    Ref<SceneObject> Price;
    Ref<Text> PriceLabel;
    COMPONENT(ShopButtonTag, Owned, Price, PriceLabel);

private:
    void OnEnable() override;
    void Refresh();
};

}  // namespace vq
