#pragma once

#include "engine/scene/component.h"

namespace vq {

/// The one place where steering is read: what the on-screen controls have written, plus the keyboard.
///
/// The component survives scene loads, and zeroes the named axes after each.
class CrossInput : public Component {
public:
    /// The first three add the keyboard's axis of the same name. `MouseX` and `MouseY` are the orbit drag.
    enum class Axis { Vertical, Horizontal, Pitch, Yaw, MouseX, MouseY };
    /// `btn1` is held while the orbit area is being dragged.
    enum class Btn { btn1 };

    COMPONENT(CrossInput);

    /// Not clamped: stick and key together give 2.
    static float GetAxis(Axis a);
    static float vertical() { return GetAxis(Axis::Vertical); }
    static float horizontal() { return GetAxis(Axis::Horizontal); }
    /// The on-screen controls' share of an axis, without the keyboard.
    static float GetScreenAxis(Axis a) { return axisn.at(size_t(a)); }
    static void SetAxis(Axis a, float val) { axisn.at(size_t(a)) = val; }
    static bool GetBtn(Btn b) { return btnn.at(size_t(b)); }
    static void SetButton(Btn b, bool val) { btnn.at(size_t(b)) = val; }
    /// Throws for a name that is no axis.
    static Axis GetAxisFromName(const std::string& text);

    static float GetAxis(std::string_view name) { return axis[name]; }
    static void SetAxis(std::string_view name, float value) { axis[name] = value; }
    static bool GetButton(std::string_view name) { return button[name].down; }
    /// True in the frame after the press, whether or not the button is still held.
    static bool GetButtonDown(std::string_view name);
    static void SetButtonDown(std::string_view name);
    static void SetButtonUp(std::string_view name) { button[name].down = false; }
    static void ClearNamed();

private:
    struct Button {
        bool down = false;
        std::optional<int> frame;  ///< Of the last press.
    };

    void OnSceneStart() override;

    static inline std::array<float, 6> axisn{};
    static inline std::array<bool, 6> btnn{};
    static inline TextMap<float> axis;
    static TextMap<Button> button;
    static inline Ref<CrossInput> survivor_;
};

}  // namespace vq
