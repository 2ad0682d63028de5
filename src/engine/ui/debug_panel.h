#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Widgets for debug tools, which stay on screen for as long as they are asked for in every frame:
///
///     if (DebugPanel::Button({100, 450, 200, 100}, "Move camera")) Step();
///
/// A place is x, y, width and height in pixels from the screen's top left corner, and tells the widgets apart.
class DebugPanel : public Component {
public:
    COMPONENT(DebugPanel);

    static void Label(Vec4 place, const std::string& text);
    /// True once after each click.
    static bool Button(Vec4 place, const std::string& text);
    /// These give the value back, or the one that the player has chosen since the last frame.
    static bool Toggle(Vec4 place, bool on, const std::string& text);
    static float Slider(Vec4 place, float value, float min, float max);

private:
    struct Widget {
        Vec4 place;
        Ref<SceneObject> object;
        int askedInFrame = 0;
        bool used = false;  ///< By the player, since it was last asked for.
    };

    /// Shows the widget at `place`, and tells whether the player has used it.
    static std::pair<SceneObject&, bool> Ask(Vec4 place, std::string_view templatePath, const std::string& text);
    void Add(Vec4 place, std::string_view templatePath);

    void OnAfterFrame() override;

    std::vector<Widget> widgets_;
};

}  // namespace vq
