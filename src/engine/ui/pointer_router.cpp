/*
 * Turns raw pointer input into calls on widget handlers. Route handles the frame's pointer events
 * in order, then the wheel, then hovering. A press stores a contact with the objects that will
 * hear of it; moves may turn it into a drag, which rules out the click, and the release ends it.
 * Targets are found by climbing from the front widget, and Send then calls the handlers there.
 */
#include "engine/ui/pointer_router.h"

#include <deque>

#include "engine/device/window.h"
#include "engine/scene/guard.h"
#include "engine/ui/canvas.h"

namespace vq {
namespace {

/// How far a tap may wander, as a share of the screen's height.
constexpr float kTapSlack = 10.0f / 720;

// Cast appends from back to front, so the last hit of the last canvas is the one in front.
// CastWidgets reverses the same list to put the front first.
SceneObject* FrontWidget(Vec2 pixel) {
    // Kept, since the mouse is looked for in every frame.
    static std::vector<SceneObject*> hits;
    hits.clear();
    for (Canvas* canvas : Canvas::All()) canvas->Cast(pixel, hits);
    return hits.empty() ? nullptr : hits.back();
}

/// The nearest object at or above `object` with a running handler that passes `test`.
template <class Handler, class Test = bool (*)(Handler&)>
SceneObject* NearestWith(
    SceneObject* object, Test test = [](Handler&) { return true; }) {
    // A null object gives null, and Send ignores null, so a miss needs no check on the way.
    for (; object; object = object->Parent()) {
        for (Component* component : object->Components()) {
            auto* handler = dynamic_cast<Handler*>(component);
            if (handler && component->IsRunning() && test(*handler)) return object;
        }
    }
    return nullptr;
}

template <class Handler, class Parameter>
void Send(SceneObject* object, void (Handler::*event)(Parameter), std::type_identity_t<Parameter> argument) {
    if (!object) return;
    // A handler may add or remove components, so a copy is walked. The wheel sends in every frame that it turns, so
    // the copies are kept for their room: one for each send that a handler's own send lies within.
    static std::deque<std::vector<Component*>> copies;
    static size_t depth = 0;
    // A send inside a handler takes the next copy: the outer one walks `copies[0]`, the inner
    // `copies[1]`. Growing a deque at its end leaves references to its elements valid, so the
    // outer walk goes on undisturbed.
    if (copies.size() == depth) copies.emplace_back();
    std::vector<Component*>& components = copies[depth];
    components.assign(object->Components().begin(), object->Components().end());
    ++depth;
    for (Component* component : components) {
        auto* handler = dynamic_cast<Handler*>(component);
        // Asked just before each call, so a handler that an earlier one switched off is passed
        // over.
        if (handler && component->IsRunning()) Guard::Run(object->name, [&] { (handler->*event)(argument); });
    }
    --depth;
}

}  // namespace

std::vector<SceneObject*> CastWidgets(Vec2 pixel) {
    std::vector<SceneObject*> hits;
    CastWidgets(pixel, hits);
    return hits;
}

void CastWidgets(Vec2 pixel, std::vector<SceneObject*>& hits) {
    hits.clear();
    for (Canvas* canvas : Canvas::All()) canvas->Cast(pixel, hits);
    std::ranges::reverse(hits);
}

void PointerRouter::Route() {
    for (const InputEvent& event : Input::Events()) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) Handle(*pointer);
    }
    if (Input::Wheel() != 0) {
        Send(NearestWith<WheelHandler>(FrontWidget(Input::MousePosition())), &WheelHandler::OnWheel, Input::Wheel());
    }
    // Without a mouse event so far there is no hovering, so touch alone never sets it off.
    if (hasMouse_) Hover();
}

void PointerRouter::Handle(const PointerEvent& event) {
    hasMouse_ |= event.id == kMousePointer;
    const auto contact = std::ranges::find(contacts_, event.id, [](const Contact& known) { return known.pointer.id; });
    if (contact == contacts_.end()) {
        if (event.kind == PointerEvent::Kind::Down) Press(event);
        return;
    }
    // Comes before the release, so an Up far from the last position can still begin a drag and so
    // not count as a click.
    Move(*contact, event.position);
    if (event.kind == PointerEvent::Kind::Up) {
        Release(*contact);
        contacts_.erase(contact);
    }
}

void PointerRouter::Press(const PointerEvent& event) {
    SceneObject* hit = FrontWidget(event.position);
    // Raised before any handler hears of the press, and with null when nothing was hit.
    pressing.Raise(hit);
    contacts_.push_back({.pointer = {event.id, event.position, {0, 0}, event.position},
                         .hit = hit,
                         .pressed = NearestWith<PressHandler>(hit),
                         .clickable = NearestWith<ClickHandler>(hit)});
    Send(contacts_.back().pressed, &PressHandler::OnPointerDown, contacts_.back().pointer);
}

void PointerRouter::Move(Contact& contact, Vec2 position) {
    UiPointer& pointer = contact.pointer;
    if (position == pointer.position) return;
    pointer.delta = position - std::exchange(pointer.position, position);
    // The move that begins a drag also sends OnDrag, with that last step alone as its delta; the
    // way since the press is found from `pressPosition`.
    if (!contact.dragged) BeginDrag(contact);
    Send(contact.dragged, &DragHandler::OnDrag, pointer);
}

void PointerRouter::BeginDrag(Contact& contact) {
    const Vec2 way = contact.pointer.position - contact.pointer.pressPosition;
    SceneObject* target =
        NearestWith<DragHandler>(contact.hit, [&](DragHandler& handler) { return handler.AcceptsDrag(way); });
    // True when the target itself drags at once. Otherwise the slack applies: on a screen 1080
    // pixels high, 10 / 720 of it is 15 pixels. Until then each move looks for the target afresh,
    // as the direction may change who accepts.
    const bool atOnce = target == NearestWith<DragHandler>(target, std::mem_fn(&DragHandler::DragsAtOnce));
    if (!target || (!atOnce && Length(way) < kTapSlack * Window::Size().y)) return;

    contact.dragged = target;
    contact.clickable = nullptr;
    // If the drag's own object was pressed, it stays so until the release.
    if (contact.pressed != target)
        Send(std::exchange(contact.pressed, nullptr), &PressHandler::OnPointerUp, contact.pointer);
    Send(target, &DragHandler::OnBeginDrag, contact.pointer);
}

void PointerRouter::Release(Contact contact) {
    // Compares the objects with the handler, not the graphics hit, so letting go over another part
    // of the same button counts. After a drag `clickable` is null; should that match, Send drops
    // it.
    const bool clicked = contact.clickable == NearestWith<ClickHandler>(FrontWidget(contact.pointer.position));
    Send(contact.pressed, &PressHandler::OnPointerUp, contact.pointer);
    if (clicked) Send(contact.clickable, &ClickHandler::OnPointerClick, contact.pointer);
    Send(contact.dragged, &DragHandler::OnEndDrag, contact.pointer);
}

void PointerRouter::Hover() {
    SceneObject* hovered = NearestWith<HoverHandler>(FrontWidget(Input::MousePosition()));
    if (hovered == hovered_) return;
    // `hovered_` is updated before the old object hears that the mouse has left, and only then
    // does the new one hear that it entered.
    Send(std::exchange(hovered_, hovered), &HoverHandler::OnHover, false);
    Send(hovered, &HoverHandler::OnHover, true);
}

}  // namespace vq
