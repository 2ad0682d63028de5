#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace vq {

/// Small functions that the shell, the shop and the paint screen share.
struct Utility {
    /// The opaque colour of a text such as "0,0.7,0.4". `c` is ignored. Throws `InputError` for any other text.
    static Color Parsecolor(Color c, std::string_view color);
    /// A whole number from 0 up to, and without, `c`.
    static int random(int c);
    /// Smooth noise from about -0.5 to 0.5.
    static float Noise(float time, float val);
    /// `time` moved towards zero by `val`, and zero when it is nearer than that.
    static float Deadzone(float time, float val);
    /// The last decimal digit of a number that is not negative.
    static std::string_view getstr(int number);
    /// The box around every renderer on the object and its active children; a point at the origin when there is none.
    static Bounds CalculateBounds(SceneObject& object, bool recalculate);
    /// Switches off each child.
    static void DisableChild(const SceneObject& t);
};

}  // namespace vq
