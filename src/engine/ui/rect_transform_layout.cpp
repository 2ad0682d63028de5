/*
 * Lays rectangles out from the top down. UpdateLayout climbs to the topmost rectangle first, and
 * Resize then passes each new area on to the children, by their anchors or through a layout group.
 * Sizes that depend on content are measured on the way and kept until Invalidate drops them. A
 * parent's area_ has to be settled before its children are arranged, since AnchorArea reads it
 * directly.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace vq {

void RectTransform::UpdateLayout() {
    if (RectTransform* parent = Parent()) {
        parent->UpdateLayout();
        // The parent has arranged all its children but those that are switched off.
        if (!stale_ && Object().IsActiveSelf()) return;
    } else if (Canvas* canvas = GetNeighbours().canvas) {
        return Resize(canvas->CoverScreen());
    }
    ArrangeByAnchors();
}

float RectTransform::PreferredWidth() {
    if (!IsAutomatic(0)) return size_.x;
    if (!preferredWidth_) {
        LayoutGroup* layout = Layout();
        Graphic* graphic = GetNeighbours().graphic;
        const float width = layout ? layout->Width() : graphic ? graphic->PreferredWidth() : 0;
        preferredWidth_ = Clamp(width, minSize_.x, maxSize_.x);
    }
    return *preferredWidth_;
}

float RectTransform::PreferredHeight(float width) {
    if (!IsAutomatic(1)) return size_.y;
    // Wrapped text is taller when narrower, so the kept height only holds for the width it was
    // measured at.
    if (!preferredHeight_ || preferredHeight_->x != width) {
        LayoutGroup* layout = Layout();
        Graphic* graphic = GetNeighbours().graphic;
        const float height = layout ? layout->Height(width) : graphic ? graphic->HeightAt(width) : 0;
        preferredHeight_ = Vec2(width, Clamp(height, minSize_.y, maxSize_.y));
    }
    return preferredHeight_->y;
}

Rect RectTransform::AnchorArea() {
    const RectTransform* parent = Parent();
    const Rect room = margin_.Within(parent ? parent->area_ : Rect{});
    const Vec2 reach = Vec2(IsAutomatic(0), IsAutomatic(1)) * 0.5f;
    // Without anchors an automatic side gets 0 and 1 and fills the room; a side with a size gets
    // 0.5 twice and is centred.
    return {room.PointAt(anchorMin_.value_or(0.5f - reach)), room.PointAt(anchorMax_.value_or(0.5f + reach))};
}

void RectTransform::AdoptObjectPosition() {
    const Vec2 position = Object().LocalPosition();
    // This reverses the sum in ArrangeByAnchors: if the anchors put the pivot at 200 and the
    // object was moved to 230, position_ becomes 30.
    if (placedAt_ && position != *placedAt_) position_ = position - AnchorArea().PointAt(pivot_);
    placedAt_ = position;
}

void RectTransform::ArrangeByAnchors() {
    if (slotOwner_ && slotOwner_ != Object().Parent()) {
        // Lifted out of a layout, as when it is dragged, it keeps the size that it had there.
        anchorMin_ = anchorMax_ = Vec2(0.5f);
        size_ = area_.Size();
    } else if (slotOwner_ && !Object().IsActiveSelf()) {
        // While switched off it keeps the size of its slot, and only its own children are
        // arranged.
        return Resize(area_.Size());
    }
    slotOwner_ = nullptr;
    AdoptObjectPosition();

    const Rect anchors = AnchorArea();
    const auto spans = [&](int axis) {
        return anchorMin_ && anchorMax_ ? (*anchorMin_)[axis] != (*anchorMax_)[axis] : IsAutomatic(axis);
    };
    // Anchors 400 apart and a size_ of -20 give 380. A side that does not span is replaced below,
    // width first because the height depends on it.
    Vec2 size = anchors.Size() + size_;
    if (!spans(0)) size.x = PreferredWidth();
    if (!spans(1)) size.y = PreferredHeight(size.x);
    MoveTo(anchors.PointAt(pivot_) + position_);
    Resize(size);
}

void RectTransform::ArrangeInSlot(const Rect& slot) {
    slotOwner_ = Object().Parent();
    MoveTo(slot.PointAt(pivot_));
    Resize(slot.Size());
}

void RectTransform::MoveTo(Vec2 position) {
    // Noted as the layout's own move, or AdoptObjectPosition would take it for one from outside.
    placedAt_ = position;
    Object().SetLocalPosition(Vec3(position, 0));
}

void RectTransform::Resize(Vec2 size) {
    constexpr float kRounding = 1e-3f;
    size = glm::max(size, 0.0f);
    // The second test notices a changed pivot: at width 100, going from 0.5 to 0 leaves area_.min
    // at -50 where 0 is due.
    const bool resized = Length(size - area_.Size()) > kRounding || Length(size * pivot_ + area_.min) > kRounding;
    // Ends the descent, so a branch that is neither resized nor stale costs nothing further.
    if (!resized && !stale_) return;
    if (resized) area_ = {size * -pivot_, size * (1.0f - pivot_)};

    LayoutGroup* layout = Layout();
    if (layout) layout->Arrange(area_);
    for (RectTransform* child : Children()) {
        if (!layout || child->free_) child->ArrangeByAnchors();
    }
    stale_ = false;
}

}  // namespace vq
