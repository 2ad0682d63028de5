#pragma once

#include <span>
#include <string>
#include <variant>

#include "base/fields.h"
#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace vq {

/// The mouse with its left button. Fingers have ids from 0.
inline constexpr int kMousePointer = -1;

/// Positions are pixels from the screen's bottom left corner.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    int id;
    Vec2 position;
};

/// A held key goes down again and again as it repeats.
struct KeyEvent {
    Key key;
    bool down;
};

struct TextEvent {
    std::string text;
};

struct WheelEvent {
    float notches;  ///< Positive away from the player.
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, WheelEvent>;

/// A pointer that is down.
struct Pointer {
    int id;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
};

/// The keys that push a named axis towards 1 and -1.
struct KeyAxis {
    std::vector<Key> positive;
    std::vector<Key> negative;
    RECORD(KeyAxis, positive, negative);
};

/// Keys and pointers as of this frame. The window and the tests feed it by the same road.
class Input {
public:
    /// While a text field has the keyboard, every key but Escape reads as up. `Events` still has them.
    static inline bool keyboardCaptured = false;

    static bool IsDown(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    /// -1, 0 or 1; 0 for a name that content/project.yaml does not have.
    static float Axis(std::string_view name);

    /// In the order in which they went down.
    static std::span<const Pointer> Pointers();
    static Vec2 MousePosition();
    static float Wheel();
    /// How many pixels two fingers have moved apart in this frame. The wheel does the same on a desktop.
    static float Pinch();
    /// All that happened since the last frame, in order.
    static std::span<const InputEvent> Events();

    /// Takes effect with the next frame.
    static void Send(InputEvent event);
    static void SetAxes(TextMap<KeyAxis> axes);
    static void BeginFrame();
};

}  // namespace vq
