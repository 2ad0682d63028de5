#pragma once

#include "engine/scene/component.h"
#include "kits/spline/spline_path.h"

namespace vq {

/// A smooth line through this object's children, in their order, banked as their up axes are.
class Spline : public Component {
public:
    bool closed = false;
    COMPONENT(Spline, closed);

    /// The line in the world, as the children lie now.
    const SplinePath& Path();

private:
    std::vector<SplinePath::Knot> knots_;  ///< Those from which `path_` was made.
    SplinePath path_;
};

}  // namespace vq
