/*
 * Turns queued events into the state of keys, pointers and wheel that game code reads during a
 * frame. Send only appends to a queue; BeginFrame clears what belonged to the last frame, takes
 * the queue over and applies each event in order. Between two calls of BeginFrame the answers
 * therefore change only with keyboardCaptured or the axes.
 */
#include "engine/input/input.h"

#include <bitset>

namespace vq {
namespace {

constexpr float kPinchPerNotch = 40;

using Keys = std::bitset<kKeyCount>;

Keys held, pressed, released;
TextMap<KeyAxis> keyAxes;
std::vector<Pointer> pointers;
Vec2 mouse{};
float wheel = 0;
std::vector<InputEvent> queued, current;

bool Has(const Keys& keys, Key key) {
    return keys[size_t(key)] && (!Input::keyboardCaptured || key == Key::Escape);
}

void Apply(const KeyEvent& event) {
    const auto key = size_t(event.key);
    // Comparing with held keeps a repeating key from counting as pressed again. A tap within one
    // frame sets both pressed and released, though held ends up false.
    if (held[key] != event.down) (event.down ? pressed : released).set(key);
    held[key] = event.down;
}

void Apply(const PointerEvent& event) {
    if (event.id == kMousePointer) mouse = event.position;
    const auto known = std::ranges::find(pointers, event.id, &Pointer::id);
    if (known == pointers.end()) {
        // Only a Down adds a pointer, so moving the mouse with no button held changes just the
        // mouse position.
        if (event.kind == PointerEvent::Kind::Down) pointers.push_back({event.id, event.position, {}});
    } else if (event.kind == PointerEvent::Kind::Up) {
        pointers.erase(known);
    } else {
        // Sums the moves of a frame: from x 10 to 14 and then to 20 gives a delta of 10.
        known->delta += event.position - std::exchange(known->position, event.position);
    }
}

void Apply(const WheelEvent& event) {
    wheel += event.notches;
}

void Apply(const TextEvent&) {}

}  // namespace

bool Input::IsDown(Key key) {
    return Has(held, key);
}

bool Input::WasPressed(Key key) {
    return Has(pressed, key);
}

bool Input::WasReleased(Key key) {
    return Has(released, key);
}

float Input::Axis(std::string_view name) {
    const KeyAxis* axis = keyAxes.Find(name);
    // Each any_of counts as 0 or 1, so keys held on both sides cancel out to 0.
    return axis ? std::ranges::any_of(axis->positive, IsDown) - std::ranges::any_of(axis->negative, IsDown) : 0;
}

std::span<const Pointer> Input::Pointers() {
    return pointers;
}

Vec2 Input::MousePosition() {
    return mouse;
}

float Input::Wheel() {
    return wheel;
}

float Input::Pinch() {
    if (pointers.size() != 2) return wheel * kPinchPerNotch;
    const Pointer &a = pointers[0], &b = pointers[1];
    // Subtracting the deltas gives last frame's positions. Fingers now at 0 and 100 that each
    // moved 5 outwards were 90 apart, so the result is 10.
    return Distance(a.position, b.position) - Distance(a.position - a.delta, b.position - b.delta);
}

std::span<const InputEvent> Input::Events() {
    return current;
}

void Input::Send(InputEvent event) {
    queued.push_back(std::move(event));
}

void Input::SetAxes(TextMap<KeyAxis> axes) {
    keyAxes = std::move(axes);
}

void Input::BeginFrame() {
    pressed.reset();
    released.reset();
    wheel = 0;
    for (Pointer& pointer : pointers) pointer.delta = {};
    current.clear();
    // current was just emptied, so the swap also leaves queued empty. Spans from Events hold only
    // until this point.
    std::swap(current, queued);
    for (const InputEvent& event : current) std::visit([](const auto& happened) { Apply(happened); }, event);
}

}  // namespace vq
