/*
 * Makes the path anew only when the closed flag or the children's number, order, positions or up
 * axes differ from those it was made from; otherwise a call costs just the comparison.
 */
#include "kits/spline/spline.h"

namespace vq {

const SplinePath& Spline::Path() {
    const auto knotOf = [](const SceneObject* point) { return SplinePath::Knot{point->Position(), point->Up()}; };
    const std::vector<SceneObject*>& points = Object().Children();
    if (closed != path_.IsClosed() || !std::ranges::equal(points, knots_, {}, knotOf)) {
        knots_.resize(points.size());
        std::ranges::transform(points, knots_.begin(), knotOf);
        path_ = SplinePath(knots_, closed);
    }
    return path_;
}

}  // namespace vq
