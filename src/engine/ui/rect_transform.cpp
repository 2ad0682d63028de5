/*
 * Answers and changes a widget's rectangle through state that the layout pass shares. Getters call
 * UpdateLayout first and then read area_, while setters store the new value and call Invalidate,
 * which marks this rectangle and those above it as stale. The next getter then lays the chain out
 * again from the top. Parent, Children and GetNeighbours are the cached lookups that this pass
 * walks by.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_modifier.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

namespace vq {

const Rect& RectTransform::Area() {
    UpdateLayout();
    return area_;
}

Rect RectTransform::ScreenArea() {
    UpdateLayout();
    return BoxAround(area_, Object().LocalToWorld());
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) {
    UpdateLayout();
    return Object().PointToLocal(Vec3(pixel, 0));
}

Vec2 RectTransform::AnchoredPosition() {
    UpdateLayout();
    if (slotOwner_) return Vec2(Object().LocalPosition()) - Parent()->area_.PointAt({0, 1});
    // A position written straight to the object would otherwise be missed here, since UpdateLayout
    // returns early for a rectangle that is not stale.
    AdoptObjectPosition();
    return position_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    UpdateLayout();
    position_ = position;
    // In a slot the position is only stored, because the group decides the place. Moving changes
    // no size, so nothing is invalidated.
    if (!slotOwner_) MoveTo(AnchorArea().PointAt(pivot_) + position_);
}

Vec2 RectTransform::SizeDelta() {
    UpdateLayout();
    // With anchors 0 and 1 in a parent 400 wide, a width of 380 reads as -20; without anchors or
    // in a slot it reads as 380.
    return area_.Size() - (anchorMin_ && !slotOwner_ ? AnchorArea().Size() : Vec2(0));
}

void RectTransform::SetSizeDelta(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetSide(int axis, float length) {
    // Setting 0 on an automatic side must get past this test, as it turns the side into one that
    // is fixed at 0.
    if (size_[axis] == length && !IsAutomatic(axis)) return;
    size_[axis] = length;
    sideWasSet_[axis] = true;
    Invalidate();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Invalidate();
}

void RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Invalidate();
}

void RectTransform::Invalidate() {
    // A parent may be fitted to this content, so the measured sizes are dropped all the way up.
    for (RectTransform* rect = this; rect; rect = rect->Parent()) {
        rect->stale_ = true;
        rect->preferredWidth_.reset();
        rect->preferredHeight_.reset();
    }
}

void RectTransform::OnChildrenChanged() {
    childrenAreStale_ = true;
    Invalidate();
}

RectTransform* RectTransform::Parent() {
    SceneObject* above = Object().Parent();
    // A canvas starts a tree of its own, even when its object lies inside another widget.
    if (!above || GetNeighbours().canvas) return nullptr;
    if (!parent_ || &parent_->Object() != above)
        parent_ = above->GetInParents<Canvas>() ? &Of(*above) : above->GetComponent<RectTransform>();
    return parent_;
}

const std::vector<RectTransform*>& RectTransform::Children() {
    // Only a running component hears of changes.
    if (childrenAreStale_ || !IsRunning()) {
        children_.clear();
        for (SceneObject* child : Object().Children()) {
            // An object without a RectTransform is given one here; a nested canvas is left out
            // because it lays itself out.
            if (child->IsActiveSelf() && !Of(*child).GetNeighbours().canvas) children_.push_back(&Of(*child));
        }
        childrenAreStale_ = false;
    }
    return children_;
}

const RectTransform::Neighbours& RectTransform::GetNeighbours() {
    // Components are only ever added at the end, so any change shows in the count or in the last one.
    const std::vector<Component*>& all = Object().Components();
    if (all.size() != neighbours_.count || all.back() != neighbours_.last) {
        neighbours_ = {all.size(),
                       all.back(),
                       GetComponent<Canvas>(),
                       GetComponent<Graphic>(),
                       GetComponent<LayoutGroup>(),
                       Object().GetComponents<CanvasModifier>()};
    }
    return neighbours_;
}

LayoutGroup* RectTransform::Layout() {
    LayoutGroup* layout = GetNeighbours().layout;
    // Asked anew each time, since switching a group on or off does not alter the cached
    // neighbours.
    return layout && layout->IsEnabled() ? layout : nullptr;
}

}  // namespace vq
