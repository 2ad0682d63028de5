#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/ui/lists/preload_scroller.h"
#include "game/backend/ui/widgets/purchase_button.h"
#include "protocol/economy/roulette.h"

namespace vq {

class RouletteScroller;
struct QuobGetRouletteTableResult;
struct QuobSpinRouletteResult;

/// One prize of the strip; lit when the strip stops on it.
class RouletteSlot : public Component, public IScrollableItem<RoulettePosition> {
public:
    Ref<vq::Image> Icon;
    Ref<vq::Image> Background;  ///< The light.
    Ref<Text> Title;
    COMPONENT(RouletteSlot, Icon, Background, Title);

    const RoulettePosition& Position() const { return position_; }
    const std::string& ID() const { return position_.ID; }

    void Display(const RoulettePosition& position) override;
    void ToDefault() { Background->SetEnabled(false); }
    void Activate() { Background->SetEnabled(true); }
    bool IsActive() const { return Background->IsEnabled(); }

private:
    RoulettePosition position_;
};

/// The prize wheel, as a strip of slots that scrolls sideways and stops on the prize that the server drew.
class RouletteWindow : public Component {
public:
    Ref<RouletteScroller> Scroller;
    Ref<Button> SpinButton;
    Ref<PurchaseButton> SpinPrice;  ///< On the spin button: what a spin costs.
    Ref<Button> CloseButton;        ///< Off while the strip runs.
    Ref<Text> PrizeTitle;           ///< The name of the last prize, once the strip has stopped on it.
    Ref<SceneObject> PrizeHint;     ///< Stands in the prize's place while there is none to show.
    int AnimationCircleCount = 1;   ///< How many more copies of the strip a spin runs through.
    float AnimationSpeed = 2000;    ///< Canvas units per second; also the pace of the slowing down.
    int MinPoolCount = 30;          ///< The fewest slots in the strip.
    COMPONENT(RouletteWindow, Scroller, SpinButton, SpinPrice, CloseButton, PrizeTitle, PrizeHint, AnimationCircleCount,
              AnimationSpeed, MinPoolCount);

    bool IsAnimationNow() const { return isAnimationNow_; }
    /// Every position of the table, repeated until there are at least `minPoolCount`; none for an empty table.
    static std::vector<RoulettePosition> PoolOf(const std::vector<RoulettePosition>& positions, int minPoolCount);

    void OnSpinClick();
    void OnCloseWindow();
    OPERATIONS(OnSpinClick, OnCloseWindow);

private:
    void OnEnable() override;

    void Clear();
    void OnTable(const QuobGetRouletteTableResult& result);
    void OnSpin(const QuobSpinRouletteResult& result);
    Routine Animate(std::string droppedID, std::string prizeName);
    void SetAnimating(bool animating);
    /// The prize's name, or the hint while there is none.
    void ShowPrize(const std::string& name);

    std::vector<RoulettePosition> cachePositions_;
    std::vector<Ref<SceneObject>> cacheSlots_;
    int itemsCount_ = 0;
    bool isAnimationNow_ = false;
};

}  // namespace vq
