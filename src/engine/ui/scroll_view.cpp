/*
 * Scrolls by moving the content's anchored position, with every limit taken from Freedom as the
 * layout stands at that moment. Drag calls move the content at once and add up what they moved;
 * wheel calls only queue a distance. After each frame OnAfterFrame either turns the dragged
 * distance into a velocity or lets Glide spend the velocity, the queued wheel distance and the
 * pull back inside. It then raises onScrolled if the bounds have changed.
 */
#include "engine/ui/scroll_view.h"

namespace vq {
namespace {

constexpr float kUnitsPerNotch = 90;
constexpr float kResistance = 0.35f;  ///< Share of a drag that moves content which is past its end.
constexpr float kSlowestGlide = 8;    ///< Units per second.
constexpr float kNearEnough = 0.25f;

// Rates of easing, per second.
constexpr float kWheelRate = 18;
constexpr float kGlideFriction = 2.5f;
constexpr float kBrakePastEnd = 40;
constexpr float kSpringBack = 14;
constexpr float kVelocityTracking = 20;

Vec2 Limited(Vec2 move, const Rect& freedom) {
    return glm::min(glm::max(move, freedom.min), freedom.max);
}

/// The part of `way` to cover in this frame; all of it once it is too short to see.
float Eased(float way, float rate, float seconds) {
    return std::abs(way) < kNearEnough ? way : way * EaseShare(rate, seconds);
}

}  // namespace

Rect ScrollView::Freedom() const {
    const Rect view = Viewport().Area();
    const Rect area = content->Area().Moved(content->Object().LocalPosition());
    const Vec2 range = glm::max(area.Size() - view.Size(), 0.0f);
    const Vec2 toTopLeft = view.PointAt({0, 1}) - area.PointAt({0, 1});
    // For a content of 1000 in a view of 400, y runs from 0 to 600 at the top and from -150 to 450
    // after scrolling 150 down. An axis that is switched off gets 0 for both.
    return {(toTopLeft - Vec2(range.x, 0)) * Axes(), (toTopLeft + Vec2(0, range.y)) * Axes()};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect freedom = Freedom();
    const auto along = [&](int axis) {
        // With y from -150 to 450 this gives 450 / 600 = 0.75. Past an end the result lies outside
        // 0 to 1.
        return freedom.Size()[axis] > kNearEnough ? freedom.max[axis] / freedom.Size()[axis] : 0;
    };
    // Rounding must not keep an end from reading as exactly 0 or 1.
    return glm::round(Vec2(along(0), along(1)) * 1e5f) / 1e5f;
}

void ScrollView::SetPosition(int axis, float position) {
    const Rect freedom = Freedom();
    Vec2 move(0);
    // Moving by the whole of max leaves max at 0, which reads as position 0; moving by min reads
    // as 1.
    move[axis] = Lerp(freedom.max[axis], freedom.min[axis], position);
    Shift(move);
    velocity_[axis] = wheelLeft_[axis] = 0;
}

void ScrollView::StopMovement() {
    velocity_ = wheelLeft_ = Vec2(0);
}

void ScrollView::Shift(Vec2 by) {
    if (Length(by) > 1e-3f) content->SetAnchoredPosition(content->AnchoredPosition() + by);
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    // A drag across its axis is refused only if there is a ScrollView further up that it can be
    // left to.
    const bool alongItsAxis = std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
    return alongItsAxis || !Object().Parent() || !Object().Parent()->GetInParents<ScrollView>();
}

void ScrollView::OnBeginDrag(const UiPointer& pointer) {
    // The first pointer keeps the content until its drag ends; others are ignored.
    if (draggingPointer_) return;
    draggingPointer_ = pointer.id;
    StopMovement();
}

void ScrollView::OnDrag(const UiPointer& pointer) {
    if (draggingPointer_ != pointer.id) return;
    RectTransform& viewport = Viewport();
    const Vec2 wanted =
        (viewport.ScreenToLocal(pointer.position) - viewport.ScreenToLocal(pointer.position - pointer.delta)) * Axes();
    // With 10 units left and a drag of 30, the content moves 10 + 0.35 * 20 = 17. Including zero
    // keeps content that is already past its end from being pulled back by the limit.
    const Vec2 move = Lerp(Limited(wanted, Freedom().Including({0, 0})), wanted, kResistance);
    Shift(move);
    draggedThisFrame_ += move;
}

void ScrollView::OnEndDrag(const UiPointer& pointer) {
    if (draggingPointer_ == pointer.id) draggingPointer_.reset();
}

void ScrollView::OnWheel(float notches) {
    velocity_ = Vec2(0);
    // Notches add up while earlier ones are still being eased out. If both axes are on, the wheel
    // moves the vertical one.
    wheelLeft_ += (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * kUnitsPerNotch;
}

void ScrollView::Glide(float seconds) {
    const Rect freedom = Freedom();
    // Zero while inside; with bounds of 20 to 620 it is 20, the shortest way back.
    const Vec2 backInside = Limited({0, 0}, freedom);
    const Vec2 wheel(Eased(wheelLeft_.x, kWheelRate, seconds), Eased(wheelLeft_.y, kWheelRate, seconds));
    wheelLeft_ -= wheel;
    // The wheel stops at the end, and what is cut off here has already left wheelLeft_, so it does
    // not pile up.
    Vec2 move = Limited(wheel, freedom.Including({0, 0}));
    for (int axis = 0; axis < 2; ++axis) {
        const bool isPastEnd = std::abs(backInside[axis]) > kNearEnough;
        velocity_[axis] *= 1 - EaseShare(isPastEnd ? kBrakePastEnd : kGlideFriction, seconds);
        if (std::abs(velocity_[axis]) < kSlowestGlide) velocity_[axis] = 0;
        // Velocity is not limited, so a glide may overrun the end before the spring returns it.
        move[axis] += velocity_[axis] * seconds + Eased(backInside[axis], kSpringBack, seconds);
    }
    Shift(move);
}

void ScrollView::OnAfterFrame() {
    if (whenEmpty) whenEmpty->SetActive(std::ranges::none_of(content->Object().Children(), &SceneObject::IsActiveSelf));

    const float seconds = Time::UnscaledDelta();
    const Vec2 dragged = std::exchange(draggedThisFrame_, Vec2(0));
    if (!draggingPointer_ && dragged == Vec2(0)) {
        Glide(seconds);
    } else if (seconds > 0) {
        // A pointer held still counts as 0 and wears the velocity down, so letting go after a
        // pause does not fling the content.
        velocity_ = Lerp(velocity_, dragged / seconds, EaseShare(kVelocityTracking, seconds));
    }
    const Rect freedom = Freedom();
    if (std::exchange(reportedFreedom_, freedom) != freedom) onScrolled.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
    draggingPointer_.reset();
    StopMovement();
}

}  // namespace vq
