#pragma once

#include "base/fields.h"
#include "engine/math/color.h"

namespace vq {

/// How controls answer the pointer.
struct ControlLook {
    float hoverGlow = 0;     ///< Share of the way to white.
    float pressShade = 0;    ///< Share of the way to black.
    float pressDepth = 0;    ///< How far a face with a lip sinks.
    float disabledWash = 0;  ///< Share of the way to `disabledColor`.
    Color disabledColor;
    RECORD(ControlLook, hoverGlow, pressShade, pressDepth, disabledWash, disabledColor);
};

/// content/theme.yaml: the colours and styles that every window is made of.
struct Theme {
    TextMap<Color> colors;
    ControlLook controls;
    TextMap<TextMap<TextMap<Json>>> presets;  ///< By component, key and name.
    RECORD(Theme, colors, controls, presets);

    /// Reads the file and lets all other content use its names. Throws `InputError`.
    static void Load();
    static const Theme& Current();
};

/// A colour of the theme, or one written as "#RRGGBB".
std::optional<Color> FindColor(std::string_view name);
/// For a name that the theme must have: throws `InputError`.
Color ThemeColor(std::string_view name);

}  // namespace vq
