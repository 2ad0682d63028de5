#pragma once

#include "engine/ui/rect_transform.h"

namespace vq {

/// Places the children that are switched on, in sibling order, and gives an automatic side of its own rectangle the
/// size that they need.
class LayoutGroup : public Component {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    virtual float Width() = 0;
    virtual float Height(float width) = 0;
    virtual void Arrange(const Rect& area) = 0;

    Vec2 Alignment() const { return alignment_; }
    void SetAlignment(Vec2 alignment);

    COMPONENT(LayoutGroup, padding_, alignment_);

protected:
    explicit LayoutGroup(Vec2 alignment) : alignment_(alignment) {}

    std::span<RectTransform* const> Members();
    static void Place(RectTransform& member, Vec2 topLeft, Vec2 size);
    /// Where a block of `size` stands when it is aligned in `room`.
    Vec2 TopLeftOf(Vec2 size, const Rect& room) const;

    Insets padding_;
    Vec2 alignment_;  ///< (0, 0) is the bottom left; content writes `align: top-left`.

private:
    void OnEnable() override { RectTransform::Of(*this).Invalidate(); }
    void OnDisable() override { RectTransform::Of(*this).Invalidate(); }

    std::vector<RectTransform*> members_;
};

/// A row or a column. Along it a child has its `size`, the size of its content, or with `grow` a share of the rest.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);

    float Width() override;
    float Height(float width) override;
    void Arrange(const Rect& area) override;

    COMPONENT(LineLayout, spacing_, stretch_);

protected:
    LineLayout(int axis, Vec2 alignment) : LayoutGroup(alignment), axis_(axis) {}

private:
    /// Fills `sizes_` for a room of that size, whose height may be unknown, and gives the size of them all together.
    Vec2 Measure(float width, std::optional<float> height);
    void ShareOut(std::span<RectTransform* const> members, float length);
    Vec2 Total() const;

    const int axis_;
    float spacing_ = 0;
    bool stretch_ = true;  ///< Automatic sides fill the line across.
    std::vector<Vec2> sizes_;
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0, {0, 0.5f}) {}
    COMPONENT(HorizontalLayout);
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1, {0.5f, 1}) {}
    COMPONENT(VerticalLayout);
};

/// Equal cells, row by row from the top left; a single row that is not full is aligned as a whole.
class GridLayout : public LayoutGroup {
public:
    GridLayout() : LayoutGroup({0.5f, 1}) {}

    float Width() override;
    float Height(float width) override;
    void Arrange(const Rect& area) override;

    COMPONENT(GridLayout, cell_, spacing_, columns_);

private:
    int ColumnsAt(float width);
    Vec2 BlockSize(int columns);

    Vec2 cell_{100};
    Vec2 spacing_{0};
    int columns_ = 0;  ///< 0 for as many as fit.
};

}  // namespace vq
