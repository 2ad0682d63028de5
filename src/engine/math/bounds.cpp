/*
 * Moves boxes through matrices and tests boxes and spheres against the six planes of a camera's
 * view.
 */
#include "engine/math/bounds.h"

namespace vq {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has centre and size zero, so without this it would turn into a point that
    // counts as not empty.
    if (IsEmpty()) return {};
    // Absolute values add up each axis's reach: a unit square turned by 45 degrees becomes about
    // 1.41 wide.
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(TransformPoint(matrix, Center()), reach * Size());
}

Frustum Frustum::Of(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
        // Even planes add a row and odd ones subtract it, so 0 and 1 are left and right.
        const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        const float length = Length(Vec3(plane));
        frustum.planes[i] = {Vec3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = bounds.Center(), extents = bounds.Extents();
    // The dot product is the box's reach along the normal; the box fails only when wholly behind
    // one plane.
    return std::ranges::all_of(
        planes, [&](const Plane& plane) { return plane.DistanceTo(center) >= -Dot(extents, glm::abs(plane.normal)); });
}

bool Frustum::Intersects(Vec3 center, float radius) const {
    return std::ranges::all_of(planes, [&](const Plane& plane) { return plane.DistanceTo(center) >= -radius; });
}

}  // namespace vq
