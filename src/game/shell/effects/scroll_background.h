#pragma once

#include "engine/ui/scroll_view.h"

namespace vq {

/// Slides by its own height while a list scrolls from top to bottom.
class ScrollBackground : public Component {
public:
    Ref<ScrollView> scroll;
    COMPONENT(ScrollBackground, scroll);

private:
    void OnSceneStart() override {
        rect = &RectTransform::Of(*this);
        pos = rect->AnchoredPosition();
    }
    void OnFrame() override {
        if (!scroll) return;
        pos.y = -scroll->NormalizedPosition().y * rect->SizeDelta().y;
        rect->SetAnchoredPosition(pos);
    }

    Ref<RectTransform> rect;
    Vec2 pos{0};
};

}  // namespace vq
