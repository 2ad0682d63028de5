/*
 * Evaluates cubic curves directly from their four control points, and measures them by halving
 * each segment until its control polygon is close enough to stand for it.
 */
#include "game/world/splines/bezier.h"

namespace vq {

Vec3 Bezier::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 Bezier::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

float Bezier::GetTotalLenght(std::span<const Vec3> points) {
    float total = 0;
    // Steps by 3 because a segment's last point is the next one's first: 7 points give segments
    // from 0 and 3.
    for (size_t i = 0; i + 3 < points.size(); i += 3)
        total += BezierSingleLength({points[i], points[i + 1], points[i + 2], points[i + 3]});
    return total;
}

float Bezier::BezierSingleLength(const std::array<Vec3, 4>& p) {
    const Vec3 a = p[1] - p[0], b = p[2] - p[1], c = p[3] - p[2];
    const float polygon = Length(a) + Length(b) + Length(c);
    const float straightness = std::abs(Dot(Normalize(a), Normalize(b))) + std::abs(Dot(Normalize(b), Normalize(c)));
    // A polygon with two right angles has straightness 0 and is split from a length of 32 up. The
    // negated comparison also ends the recursion on NaN.
    if (straightness > 1.98f || !(polygon >= (4 - straightness) * 8)) return polygon;

    // Repeated midpoints cut the curve at t = 0.5 into two cubics that meet in `split`.
    const auto middle = [](Vec3 from, Vec3 to) { return (from + to) / 2.0f; };
    const Vec3 first = middle(p[0], p[1]), second = middle(p[1], p[2]), third = middle(p[2], p[3]);
    const Vec3 left = middle(first, second), right = middle(second, third), split = middle(left, right);
    return BezierSingleLength({p[0], first, left, split}) + BezierSingleLength({split, right, third, p[3]});
}

}  // namespace vq
