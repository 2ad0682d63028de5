/*
 * Turns small inputs into values that callers can use directly: text into a colour, a number into
 * a digit, an object into its bounds. The functions keep no state of their own, though `random`
 * draws from the shared generator and `DisableChild` changes the scene.
 */
#include "game/shell/utility.h"

#include "base/error.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace vq {

Color Utility::Parsecolor(Color, std::string_view color) {
    const std::vector<std::string_view> parts = Split(color, ',');
    const auto channel = [&](size_t index) {
        // A missing part and one that does not parse both end as an empty optional, so "0,0.7"
        // throws at the third channel.
        const auto value = index < parts.size() ? ParseNumber<float>(Trim(parts[index])) : std::nullopt;
        if (!value) throw InputError("'{}' is not three numbers joined by commas", color);
        return *value;
    };
    return {channel(0), channel(1), channel(2)};
}

int Utility::random(int c) {
    return Random::Shared().Range(0, c);
}

float Utility::Noise(float time, float val) {
    return PerlinNoise(time, val) - 0.5f;
}

// With `val` 0.5, a `time` of -0.75 gives -1 * 0.25 = -0.25, and 0.3 gives 0.
float Utility::Deadzone(float time, float val) {
    return Sign(time) * std::max(std::abs(time) - val, 0.0f);
}

// The view points into a string literal, so it stays valid after the call; 47 gives "7".
std::string_view Utility::getstr(int number) {
    return std::string_view("0123456789").substr(number % 10, 1);
}

Bounds Utility::CalculateBounds(SceneObject& object, bool) {
    // A renderer's bounds always follow its geometry, so there is nothing to recalculate.
    const Bounds all = RenderBoundsOf(object);
    return all.IsEmpty() ? Bounds{Vec3(0), Vec3(0)} : all;
}

void Utility::DisableChild(const SceneObject& t) {
    for (int i = 0; i < t.ChildCount(); ++i) t.Child(i).SetActive(false);
}

}  // namespace vq
