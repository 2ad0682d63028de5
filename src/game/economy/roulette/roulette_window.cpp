/*
 * Runs the roulette window: it fetches the table, fills a strip with repeated positions, and moves
 * the strip until it lands on the position the server drew. The outcome is known before the
 * animation starts, so Animate only has to reach a copy of it. cachePositions_, built in OnTable,
 * is both what the scroller shows and what Animate searches, so the two must stay the same list.
 * The spin button is off from the click until the landing or a failure.
 */
#include "game/economy/roulette/roulette_window.h"

#include "base/log.h"
#include "engine/ui/layout_group.h"
#include "game/backend/ui/popup_viewer.h"
#include "game/backend/ui/window_request.h"
#include "game/economy/economy_prefabs.h"
#include "game/economy/items/item_sprites.h"
#include "game/economy/roulette/quob_roulette_module.h"
#include "game/economy/roulette/roulette_scroller.h"

namespace vq {
namespace {

constexpr int kViewsPushedToLand = 4;
// At a speed of 2000 and a frame of 0.02 s, 2000 * 0.02 * 0.001 = 0.04 of the way left is covered.
constexpr float kGlidePerSpeed = 0.001f;  ///< Share of the way left per second, per unit of speed.
// The glide covers a share of what is left, so it slows down without quite arriving; this distance
// ends it.
constexpr float kCloseEnough = 10;        ///< Canvas units from the landing place.

}  // namespace

float RouletteScroller::GetContentSpace() const {
    return GetScroll().content->Require<LineLayout>().Spacing();
}

// Restores the direction that PushForward leaves at NONE, without which the next spin would not
// recycle.
void RouletteScroller::ResetPosition() {
    ResetSroll();
    Direction = CacheDirection;
}

void RouletteScroller::PushForward(int count) {
    // Recycling may already be stopped, so the direction is put back for the moves and cleared
    // again after them.
    Direction = CacheDirection;
    for (int i = 0; i < count; ++i) MoveNext();
    Direction = ScrollerSide::NONE;
}

void RouletteSlot::Display(const RoulettePosition& position) {
    position_ = position;
    Icon->SetSprite(AvatarUtils::GetSprite(position));
    if (Title) Title->SetLiteral(position.DisplayName);
    // A reused slot may still be marked as the prize of an earlier spin.
    ToDefault();
}

// Repeats the positions in whole rounds, so the result's length is a multiple of theirs. With 4
// positions and a minimum of 10, copies is 2.5, three rounds are added to the first, and the pool
// has 16. With 10 positions copies is 1 and nothing is added.
std::vector<RoulettePosition> RouletteWindow::PoolOf(const std::vector<RoulettePosition>& positions, int minPoolCount) {
    std::vector<RoulettePosition> pool = positions;
    // Also keeps the division below from dividing by zero.
    if (positions.empty()) return pool;
    const float copies = float(minPoolCount) / float(positions.size());
    if (copies > 1) {
        for (int i = 0; i < int(std::ceil(copies)); ++i) pool.insert(pool.end(), positions.begin(), positions.end());
    }
    return pool;
}

void RouletteWindow::OnEnable() {
    // Clears whatever state an earlier run left, so the window can be closed again.
    SetAnimating(false);
    Clear();
    QuobModule::Get<IRoulette>().GetRouletteTable(Ask(this, &RouletteWindow::OnTable));
}

void RouletteWindow::Clear() {
    Scroller->HideAll();
    SpinButton->SetInteractable(false);
    for (SceneObject* slot : cacheSlots_) slot->Require<RouletteSlot>().ToDefault();
    ShowPrize("");
}

void RouletteWindow::OnTable(const QuobGetRouletteTableResult& result) {
    const QuobPrice& price = result.Table.SpinPrice;
    if (SpinPrice) {
        SpinPrice->Display(price);
        SpinPrice->CurrencyIcon->Object().SetActive(price.IsValid());
        SpinPrice->CurrencyValue->Object().SetActive(price.IsValid());
    }
    const std::vector<RoulettePosition>& positions = result.Table.Positions;
    // With nothing to win there is no strip, and nothing to spin for.
    if (positions.empty()) return;
    SpinButton->SetInteractable(true);
    const std::vector<RoulettePosition> pool = PoolOf(positions, MinPoolCount);
    itemsCount_ = int(positions.size());
    cachePositions_.clear();
    // The bound is inclusive, which leaves one pool more than the circles: a pool of 16 and 3
    // circles give 64 entries.
    for (int copy = 0; copy <= AnimationCircleCount; ++copy)
        cachePositions_.insert(cachePositions_.end(), pool.begin(), pool.end());
    Scroller->PoolCount = int(pool.size());
    cacheSlots_ = Scroller->Spawn(QuobScriptable::Get<RoulettePrefabs>().RouletteSlot, cachePositions_);
}

void RouletteWindow::OnSpinClick() {
    SpinButton->SetInteractable(false);
    ShowPrize("");
    QuobModule::Get<IRoulette>().Spin(Ask(this, &RouletteWindow::OnSpin, LateAnswer::Ignore, OnFailure::Handle));
}

void RouletteWindow::OnSpin(const QuobSpinRouletteResult& result) {
    // The click switched the button off, so a failed spin has to switch it back on.
    if (!result.IsSuccess) return SpinButton->SetInteractable(true);
    Log::Info("dropped item {}", result.Position.ID);
    // The last landing left the strip displaced and recycling stopped, so it is reset and refilled
    // before the new run.
    Scroller->ResetPosition();
    Scroller->HideAll();
    cacheSlots_ = Scroller->Spawn(QuobScriptable::Get<RoulettePrefabs>().RouletteSlot, cachePositions_);
    StartRoutine(Animate(result.Position.ID, result.Position.DisplayName));
}

// The strings are taken by value, because the routine goes on over later frames, after the result
// it was started from may be gone.
Routine RouletteWindow::Animate(std::string droppedID, std::string prizeName) {
    SetAnimating(true);
    const auto found = std::ranges::find(cachePositions_, droppedID, &RoulettePosition::ID);
    const int firstIndex = found == cachePositions_.end() ? -1 : int(found - cachePositions_.begin());
    co_await NextFrame();

    // Travel: the list recycles its views as the strip passes its threshold, which counts the pool's index up.
    const int stop = firstIndex + AnimationCircleCount * itemsCount_;
    while (itemsCount_ + Scroller->GetPoolIndex() - 1 < stop) {
        co_await NextFrame();
        Scroller->SetPosition(Scroller->GetPositionX() - Time::Delta() * AnimationSpeed);
    }

    // The last view now shows a copy of the prize: glide until it is about the middle.
    SceneObject* lastObject = Scroller->GetLastViewObject();
    const float d = Scroller->GetPositionX();
    const float c = RectTransform::Of(*lastObject).AnchoredPosition().x;
    const float s = Scroller->GetContentSpace();
    Scroller->PushForward(kViewsPushedToLand);
    // Counts from the position after the push. With a spacing of 20, d at -300 and c at 500, the
    // strip travels 2 * 20 + 0.5 * 200 = 140 further to the left.
    const float finalPosition = Scroller->GetPositionX() - (2 * s + 0.5f * std::abs(d + c));
    float current = Scroller->GetPositionX();
    while (std::abs(current - finalPosition) > kCloseEnough) {
        co_await NextFrame();
        // The clamp stops a long frame from carrying the strip past its landing place.
        current += (finalPosition - current) * std::clamp(Time::Delta() * AnimationSpeed * kGlidePerSpeed, 0.f, 1.f);
        Scroller->SetPosition(current);
    }

    lastObject->Require<RouletteSlot>().Activate();
    ShowPrize(prizeName);
    SpinButton->SetInteractable(true);
    SetAnimating(false);
}

void RouletteWindow::ShowPrize(const std::string& name) {
    if (PrizeTitle) PrizeTitle->SetLiteral(name);
    // The hint takes the title's place while there is no prize to name.
    if (PrizeHint) PrizeHint->SetActive(name.empty());
}

void RouletteWindow::SetAnimating(bool animating) {
    isAnimationNow_ = animating;
    if (CloseButton) CloseButton->SetInteractable(!animating);
}

void RouletteWindow::OnCloseWindow() {
    // Guards the close call itself, since CloseButton is optional and may not be there to be
    // disabled.
    if (!isAnimationNow_) Object().SetActive(false);
}

}  // namespace vq
