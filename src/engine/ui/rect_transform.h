#pragma once

#include "engine/scene/component.h"
#include "engine/ui/insets.h"

namespace vq {

class Canvas;
class CanvasModifier;
class Graphic;
class LayoutGroup;

/// The upright box on the screen around `area` in that pose.
inline Rect BoxAround(const Rect& area, const Mat4& pose) {
    const Vec2 center = TransformPoint(pose, Vec3(area.Center(), 0));
    const Vec2 half = (glm::abs(Vec2(pose[0])) * area.Size().x + glm::abs(Vec2(pose[1])) * area.Size().y) * 0.5f;
    return {center - half, center + half};
}

/// A widget's rectangle, which places its object inside its parent's. Lengths are canvas units, with y up; the
/// object's world position is its pivot in screen pixels. Turn and scale it through the object.
///
/// A side whose `size` is 0 is automatic: it spans the anchors where they lie apart, and otherwise fits the text or
/// the layout on the object. Without anchors, automatic sides fill the parent and the others are centred. Under a
/// layout group the group decides, from `size` and `grow`.
///
/// Every getter answers for the state as it is now: whatever layout is pending is done first.
class RectTransform : public Component {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    /// The object's own, added when content has given it none.
    static RectTransform& Of(SceneObject& object) { return object.GetOrAddComponent<RectTransform>(); }
    static RectTransform& Of(const Component& component) { return Of(component.Object()); }

    /// Measured from the pivot.
    const Rect& Area();
    Vec2 Size() { return Area().Size(); }
    /// The upright box around it, in pixels.
    Rect ScreenArea();
    Vec2 ScreenToLocal(Vec2 pixel);

    /// From the anchors to the pivot; under a layout group, from the parent's top left corner.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    /// The size less the span of the anchors. A side that code has set is no longer automatic.
    Vec2 SizeDelta();
    void SetSizeDelta(Vec2 size);
    void SetWidth(float width) { SetSide(0, width); }
    void SetHeight(float height) { SetSide(1, height); }

    /// Shares of the parent's rectangle.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    /// Does the pending layout now, for code that reads the poses of objects.
    void UpdateLayout();
    /// Tells it that the size of its content may have changed.
    void Invalidate();

    COMPONENT(RectTransform, anchorMin_, anchorMax_, pivot_, position_, size_, minSize_, maxSize_, margin_, grow_,
              free_);

private:
    friend class Canvas;
    friend class LayoutGroup;
    friend class LineLayout;

    /// The components beside it that layout and drawing ask for every frame.
    struct Neighbours {
        size_t count = 0;
        Ref<Component> last;
        Canvas* canvas = nullptr;
        Graphic* graphic = nullptr;
        LayoutGroup* layout = nullptr;
        std::vector<CanvasModifier*> modifiers;
    };

    void OnCreate() override { placedAt_ = Object().LocalPosition(); }
    void OnEnable() override { OnChildrenChanged(); }
    void OnChildrenChanged() override;

    RectTransform* Parent();
    /// Those that are switched on.
    const std::vector<RectTransform*>& Children();
    const Neighbours& GetNeighbours();
    LayoutGroup* Layout();

    bool IsAutomatic(int axis) const { return size_[axis] == 0 && !sideWasSet_[axis]; }
    void SetSide(int axis, float length);
    float PreferredWidth();
    float PreferredHeight(float width);

    /// The rectangle that the anchors mark out in the parent.
    Rect AnchorArea();
    void AdoptObjectPosition();
    void ArrangeByAnchors();
    void ArrangeInSlot(const Rect& slot);
    void MoveTo(Vec2 position);
    void Resize(Vec2 size);

    std::optional<Vec2> anchorMin_;
    std::optional<Vec2> anchorMax_;
    Vec2 pivot_{0.5f};
    Vec2 position_{0};
    Vec2 size_{0};
    Vec2 minSize_{0};  ///< These two bound the sides that fit their content.
    Vec2 maxSize_{kInfinity};
    Insets margin_;      ///< Taken off the parent's rectangle before the anchors are laid on it.
    float grow_ = 0;     ///< Its share of the room that is left along a row or column.
    bool free_ = false;  ///< Placed by its anchors even under a layout group.

    Rect area_;
    std::optional<Vec2> placedAt_;  ///< A local position other than this was written from outside.
    Ref<SceneObject> slotOwner_;    ///< The layout group's object, while one places it.
    glm::bvec2 sideWasSet_{false};
    std::optional<float> preferredWidth_;
    std::optional<Vec2> preferredHeight_;  ///< A width, and the height that goes with it.
    bool stale_ = true;                    ///< Set up to the top, so that a screen at rest is never visited.
    bool childrenAreStale_ = true;
    Ref<RectTransform> parent_;
    std::vector<RectTransform*> children_;
    Neighbours neighbours_;
};

}  // namespace vq
