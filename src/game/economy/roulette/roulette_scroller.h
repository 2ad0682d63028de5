#pragma once

#include "game/backend/ui/lists/preload_scroller.h"
#include "protocol/economy/roulette.h"

namespace vq {

/// The roulette's strip: a sideways recycling list that the spin moves by code, and can stop from recycling.
class RouletteScroller : public PreloadScroller<RoulettePosition> {
public:
    COMPONENT(RouletteScroller);

    float DeltaToPreload() const override { return 0.99f; }

    /// The content's offset from the viewport's left, in canvas units.
    float GetPositionX() const { return GetScroll().content->AnchoredPosition().x; }
    void SetPosition(float x) { GetScroll().content->SetAnchoredPosition({x, 0}); }
    float GetContentSpace() const;
    int GetPoolIndex() const { return PoolIndex; }
    /// The view that shows the last element of the window; null before a fill.
    SceneObject* GetLastViewObject() const { return WindowSize() > 0 ? PoolItems[WindowSize() - 1].Get() : nullptr; }

    /// Back to the start, recycling as it did at first.
    void ResetPosition();
    /// Stops recycling.
    void PrepareFinishAnimation() { Direction = ScrollerSide::NONE; }
    /// Moves `count` more views from the front to the end, then stops recycling.
    void PushForward(int count);

private:
    void OnCreate() override { CacheDirection = Direction; }

    ScrollerSide CacheDirection = ScrollerSide::HORISONTAL;
};

}  // namespace vq
