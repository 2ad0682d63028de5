/*
 * Sizes and places a rectangle's children as a row, a column or a grid of equal cells. Width asks
 * only what the children want, Height needs a width to work from, and Arrange measures again for
 * the final area before it hands out the slots. Lines keep their results in `sizes_`, index for
 * index with `Members()`. Y runs upwards, so going down subtracts.
 */
#include "engine/ui/layout_group.h"

namespace vq {

// The span looks into `members_`, which the next call refills, so Arrange takes it only after
// Measure, which calls this too.
std::span<RectTransform* const> LayoutGroup::Members() {
    members_ = RectTransform::Of(*this).Children();
    std::erase_if(members_, [](const RectTransform* child) { return child->free_; });
    return members_;
}

void LayoutGroup::Place(RectTransform& member, Vec2 topLeft, Vec2 size) {
    member.ArrangeInSlot({topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)});
}

// A 40 by 20 block in a 100 by 50 room at the origin, aligned (0.5, 1), gets (30, 30) + (0, 20) =
// (30, 50).
Vec2 LayoutGroup::TopLeftOf(Vec2 size, const Rect& room) const {
    return room.min + (room.Size() - size) * alignment_ + Vec2(0, size.y);
}

void LayoutGroup::SetAlignment(Vec2 alignment) {
    alignment_ = alignment;
    RectTransform::Of(*this).Invalidate();
}

void LineLayout::SetSpacing(float spacing) {
    spacing_ = spacing;
    RectTransform::Of(*this).Invalidate();
}

float LineLayout::Width() {
    const auto members = Members();
    sizes_.clear();
    for (RectTransform* member : members) sizes_.emplace_back(member->PreferredWidth(), 0);
    return Total().x + padding_.Total().x;
}

float LineLayout::Height(float width) {
    return Measure(width - padding_.Total().x, std::nullopt).y + padding_.Total().y;
}

void LineLayout::Arrange(const Rect& area) {
    const Rect room = padding_.Within(area);
    Vec2 pen = TopLeftOf(Measure(room.Size().x, room.Size().y), room);
    const auto members = Members();
    for (size_t i = 0; i < members.size(); ++i) {
        // Across the line each child is aligned by itself; along it the pen decides, going right
        // or down.
        Vec2 topLeft = TopLeftOf(sizes_[i], room);
        topLeft[axis_] = pen[axis_];
        Place(*members[i], topLeft, sizes_[i]);
        pen += (sizes_[i] + spacing_) * Vec2(1, -1);
    }
}

Vec2 LineLayout::Measure(float width, std::optional<float> height) {
    const bool isRow = axis_ == 0;
    const auto members = Members();
    sizes_.clear();
    for (RectTransform* member : members) {
        float wanted = width;
        if (isRow || !member->IsAutomatic(0)) {
            wanted = member->PreferredWidth();
        } else if (!stretch_) {
            wanted = std::min(width, member->PreferredWidth());
        }
        sizes_.emplace_back(wanted, 0);
    }
    // A row's widths must be final before the heights are asked for, which depend on them; a
    // column can share out only afterwards.
    if (isRow) ShareOut(members, width);

    for (size_t i = 0; i < members.size(); ++i) {
        const bool fills = isRow && height && stretch_ && members[i]->IsAutomatic(1);
        sizes_[i].y = fills ? *height : members[i]->PreferredHeight(sizes_[i].x);
    }
    if (!isRow && height) ShareOut(members, *height);
    return Total();
}

void LineLayout::ShareOut(std::span<RectTransform* const> members, float length) {
    float shares = 0, automatic = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        shares += members[i]->grow_;
        if (members[i]->grow_ > 0) sizes_[i][axis_] = 0;
        if (members[i]->IsAutomatic(axis_)) automatic += sizes_[i][axis_];
    }
    // Growing children count as 0 here. In a row of 400 with spacing 10, a child of 80 beside
    // `grow` 1 and 2 leaves 300, so they get 100 and 200. In a row of 220 without spacing, a fixed
    // 100 and automatic 100 and 60 are 40 over, so the automatic ones shrink by 1 - 40 / 160 to 75
    // and 45.
    const float left = length - Total()[axis_];
    for (size_t i = 0; i < members.size(); ++i) {
        float& size = sizes_[i][axis_];
        if (left > 0 && members[i]->grow_ > 0) size = left * members[i]->grow_ / shares;
        // In a row that is too long the texts give way, by wrapping or shrinking.
        if (left < 0 && axis_ == 0 && automatic > 0 && members[i]->IsAutomatic(0))
            size *= Clamp01(1 + left / automatic);
    }
}

Vec2 LineLayout::Total() const {
    Vec2 total(0);
    for (const Vec2& size : sizes_) {
        total[axis_] += size[axis_] + (&size == &sizes_.front() ? 0 : spacing_);
        total[1 - axis_] = std::max(total[1 - axis_], size[1 - axis_]);
    }
    return total;
}

float GridLayout::Width() {
    return BlockSize(columns_ > 0 ? columns_ : std::max<int>(1, Members().size())).x + padding_.Total().x;
}

float GridLayout::Height(float width) {
    return BlockSize(ColumnsAt(width)).y + padding_.Total().y;
}

void GridLayout::Arrange(const Rect& area) {
    const int columns = ColumnsAt(area.Size().x);
    const Vec2 topLeft = TopLeftOf(BlockSize(columns), padding_.Within(area));
    for (int index = 0; RectTransform * member : Members()) {
        Place(*member, topLeft + Vec2(index % columns, -(index / columns)) * (cell_ + spacing_), cell_);
        ++index;
    }
}

int GridLayout::ColumnsAt(float width) {
    if (columns_ > 0) return columns_;
    // A row has one gap fewer than cells, so one spacing is added: cells of 100 with spacing 10 in
    // 320 give 330.01 / 110, so 3. The 0.01 absorbs rounding.
    const float room = width - padding_.Total().x + spacing_.x + 0.01f;
    const int fit = std::max(1, FloorToInt(room / std::max(cell_.x + spacing_.x, 1.0f)));
    // A row that is not full is as wide as its cells, so that it stands where the alignment puts it.
    return std::min(fit, std::max<int>(1, Members().size()));
}

Vec2 GridLayout::BlockSize(int columns) {
    // Rounds up: 7 members in 3 columns take 3 rows. Without members the clamp below keeps the
    // height from going negative.
    const int rows = (static_cast<int>(Members().size()) + columns - 1) / columns;
    return glm::max(Vec2(columns, rows) * (cell_ + spacing_) - spacing_, 0.0f);
}

}  // namespace vq
