/*
 * Turns a grid of heights into a Bullet terrain shape, and asks for a rebuild when the grid is
 * replaced.
 */
#include "engine/physics/height_field_collider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "base/error.h"
#include "engine/physics/bullet/collider_proxy.h"

namespace vq {

void HeightFieldCollider::SetHeights(int columns, int rows, Vec2 spacing, std::vector<float> heights) {
    VQ_ASSERT(columns >= 2 && rows >= 2 && std::ssize(heights) == columns * rows);
    columns_ = columns;
    rows_ = rows;
    spacing_ = spacing;
    heights_ = std::make_shared<std::vector<float>>(std::move(heights));
    Rebuild();
}

void HeightFieldCollider::Build(ColliderShape& shape, Vec3 scale) const {
    if (!heights_) return;
    const auto [lowest, highest] = std::ranges::minmax(*heights_);
    auto field = std::make_unique<btHeightfieldTerrainShape>(columns_, rows_, heights_->data(), lowest, highest,
                                                             /*upAxis=*/1, /*flipQuadEdges=*/false);
    const Vec3 cell = Vec3(spacing_.x, 1, spacing_.y) * scale;
    field->setLocalScaling(ToBullet(cell));
    // Bullet's shape only points at the heights, so they are kept alive beside it. `SetHeights`
    // makes a new vector and leaves this one as it was.
    shape.source = heights_;
    shape.solid = std::move(field);
    // Bullet centres the field on its bounding box; this puts the corner back at the object. At
    // scale 1, three columns 2 m apart shift by 2 * 2 / 2 = 2 m, and heights from 1 to 5 by 3 m.
    shape.offset = Vec3(columns_ - 1, lowest + highest, rows_ - 1) * cell / 2.0f;
}

}  // namespace vq
