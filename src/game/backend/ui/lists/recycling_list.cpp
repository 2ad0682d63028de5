/*
 * Shows a long list through a pool of reused views. PoolItems, the sibling order and the elements
 * run in step: view i of the window shows element PoolIndex + i. Fill starts at element 0;
 * scrolling near an end then moves the window by one element, refills the view from the far end
 * and shifts the content to make up for the change in layout.
 */
#include "game/backend/ui/lists/recycling_list.h"

#include "engine/ui/layout_group.h"

namespace vq {

void RecyclingList::Fill(const SceneObject& viewTemplate) {
    // Subscribes on the first fill only; a second subscription would handle each scroll twice.
    if (!std::exchange(IsInited, true)) GetScroll().onScrolled.Add(this, &RecyclingList::OnScrollMove);
    if (!Root) Root = &GetScroll().content->Object();
    while (std::ssize(PoolItems) < PoolCount) PoolItems.push_back(&Instantiate(viewTemplate, Root));
    for (SceneObject* view : PoolItems) view->SetAsLastSibling();
    HideAll();
    ResetSroll();
    for (int i = 0; i < std::min(WindowSize(), ElementCount()); ++i) {
        PoolItems[i]->SetActive(true);
        Show(*PoolItems[i], i);
    }
}

void RecyclingList::ShowAppended(bool droppedOldest) {
    // PoolIndex stays as it is, because erasing the oldest element moved the others down by one:
    // with PoolIndex 0 and a window of 10, the recycled view shows element 9.
    if (droppedOldest) return Show(RecycleFirstView(), PoolIndex + WindowSize() - 1);
    if (NeedToExtend()) return;
    SceneObject& view = *PoolItems[ElementCount() - 1];
    view.SetActive(true);
    Show(view, ElementCount() - 1);
}

void RecyclingList::HideAll() {
    for (SceneObject* view : PoolItems) view->SetActive(false);
}

void RecyclingList::ResetSroll() {
    IsDragging = false;
    PoolIndex = 0;
    lastStep_ = {};
    GetScroll().content->SetAnchoredPosition({0, 0});
    GetScroll().StopMovement();
}

void RecyclingList::OnEndDrag(const UiPointer&) {
    IsDragging = false;
    // Steps are held back during a drag, so the position is checked once it ends.
    OnScrollMove();
}

void RecyclingList::OnScrollMove() {
    if (IsDragging || !NeedToExtend() || Direction == ScrollerSide::NONE) return;
    const Vec2 position = GetScroll().NormalizedPosition();
    const float delta = DeltaToPreload();
    const bool sideways = Direction == ScrollerSide::HORISONTAL;
    // The threshold is a raw position, and y falls as a list scrolls down. A vertical 0.2 steps
    // forward at y <= 0.2 and back at y >= 0.8; a sideways 0.8 steps forward at x >= 0.8 and back
    // at x <= 0.2.
    const bool forward = sideways ? position.x >= delta : position.y <= delta;
    if (!forward && (sideways ? position.x > 1 - delta : position.y < 1 - delta)) return;

    // A step's own shift can carry the position over the threshold. Undoing it for that would go on for ever.
    const int direction = forward ? 1 : -1;
    if (direction == -lastStep_.direction && (Offset() - lastStep_.offset) * direction <= 0) return;
    forward ? MoveNext() : MovePrev();
}

void RecyclingList::MoveNext() {
    if (WindowSize() == 0 || PoolIndex + WindowSize() >= ElementCount()) return;
    // Measured before the view is refilled, since the space that vanishes is that of its old
    // content.
    const float extent = ExtentOf(*PoolItems.front());
    ++PoolIndex;
    Show(RecycleFirstView(), PoolIndex + WindowSize() - 1);
    FinishStep(1, extent);
}

void RecyclingList::MovePrev() {
    if (PoolIndex <= 0 || WindowSize() == 0 || !NeedToExtend()) return;
    --PoolIndex;
    const auto window = std::span(PoolItems).first(WindowSize());
    std::ranges::rotate(window, window.end() - 1);
    SceneObject& view = *window.front();
    view.SetSiblingIndex(0);
    Show(view, PoolIndex);
    // Measured after it has been filled, since rows may differ in height.
    FinishStep(-1, ExtentOf(view));
}

SceneObject& RecyclingList::RecycleFirstView() {
    const auto window = std::span(PoolItems).first(WindowSize());
    std::ranges::rotate(window, window.begin() + 1);
    window.back()->SetAsLastSibling();
    return *window.back();
}

Vec2 RecyclingList::Forward() const {
    if (Direction == ScrollerSide::NONE) return {0, 0};
    return Direction == ScrollerSide::HORISONTAL ? Vec2(-1, 0) : Vec2(0, 1);
}

float RecyclingList::ExtentOf(SceneObject& view) const {
    const float spacing = GetScroll().content->Require<LineLayout>().Spacing();
    return RectTransform::Of(view).Size()[Direction == ScrollerSide::HORISONTAL ? 0 : 1] + spacing;
}

void RecyclingList::FinishStep(int direction, float extent) {
    RectTransform& content = *GetScroll().content;
    // Going forward past a view of extent 50 in a vertical list takes y from 120 to 70, which
    // cancels the move of the remaining views. The offset is recorded after this shift, so the
    // shift itself does not count as scrolling.
    content.SetAnchoredPosition(content.AnchoredPosition() - Forward() * (extent * direction));
    lastStep_ = {direction, Offset()};
}

}  // namespace vq
