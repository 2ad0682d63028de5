#pragma once

#include "engine/ui/text.h"

namespace vq {

/// Names what the shop's panel has just put on the horse, and says a word about it.
class ShopCaption : public Component {
public:
    Ref<Text> Title, About;
    COMPONENT(ShopCaption, Title, About);

    /// Bound to the panel's framing, which follows every press; the part itself is not needed.
    void Show(SceneObject*);
    OPERATIONS(Show);
};

}  // namespace vq
