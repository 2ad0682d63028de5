/*
 * Finds widgets as a player would, by the text on them or by object path, and gives points at
 * which to click, drag or turn the wheel. AllDrawn gathers the graphics in draw order with their
 * unmasked rectangles; Locate and ReachableWidgets then cast at a rectangle's centre to learn what
 * the pointer would meet there. No result is kept between calls, so a point holds only for the
 * screen as it was when asked.
 */
#include <fmt/ranges.h>

#include "base/text.h"
#include "engine/device/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "support/game.h"

namespace vq {
namespace {

/// A graphic, and the part of it that no mask hides.
struct Drawn {
    Graphic* graphic;
    Rect pixels;
};

// A graphic that its masks hide wholly stays in the list with an empty rectangle, so that Locate
// can tell a hidden widget from a missing one. Locate takes later entries to lie in front of
// earlier ones.
std::vector<Drawn> AllDrawn() {
    std::vector<Drawn> all;
    for (Canvas* canvas : Canvas::All()) {
        canvas->ForEachGraphic([&](Graphic& graphic, const CanvasState& state) {
            all.push_back({&graphic, RectTransform::Of(graphic).ScreenArea().Intersection(state.clip)});
        });
    }
    return all;
}

// The last step must be the object itself, while those before it need only occur in order among
// its parents. Close below Header below Panel has the path Panel/Close: Close is popped, Header
// passed over and Panel popped.
bool HasPath(const SceneObject& object, std::string_view path) {
    std::vector<std::string_view> steps = Split(path, '/');
    if (object.name != steps.back()) return false;
    for (const SceneObject* above = &object; above && !steps.empty(); above = above->Parent()) {
        if (above->name == steps.back()) steps.pop_back();
    }
    return steps.empty();
}

/// The object that `name` means, if the graphic is its label, is on it or is below it.
SceneObject* Match(Graphic& graphic, std::string_view name) {
    const auto* text = dynamic_cast<Text*>(&graphic);
    if (text && text->PlainText() == name) {
        const Control* control = graphic.GetInParents<Control>();
        // A text inside a control that holds several controls does not stand for the whole, so the
        // text's own object is the match then.
        const bool isItsLabel = control && control->Object().GetAllInChildren<Control>().size() == 1;
        return isItsLabel ? &control->Object() : &graphic.Object();
    }
    for (SceneObject* object = &graphic.Object(); object; object = object->Parent()) {
        if (HasPath(*object, name)) return object;
    }
    return nullptr;
}

// Searches from the last graphic drawn to the first. If no candidate can be reached, it throws
// with the problem of the first one met, which is the frontmost.
std::pair<SceneObject*, Vec2> Locate(Game& game, std::string_view name) {
    const std::vector<Drawn> all = AllDrawn();
    std::optional<std::string> problem;
    for (size_t index = all.size(); index-- > 0;) {
        // With a widget's background at index 4 and its icon at 5, a search by object name passes
        // over 5, because graphic 4 is within the widget too, and aims at 4.
        SceneObject* widget = Match(*all[index].graphic, name);
        // A widget is aimed at by its first graphic, which lies behind its others.
        if (!widget || (index > 0 && widget->name == Split(name, '/').back() &&
                        all[index - 1].graphic->Object().IsWithin(*widget)))
            continue;
        if (all[index].pixels.IsEmpty()) {
            problem = problem.value_or("is off the screen");
            continue;
        }
        const Vec2 point = all[index].pixels.Center();
        const std::vector<SceneObject*> hits = CastWidgets(point);
        const auto isInFront = [&](const Drawn& later) { return &later.graphic->Object() == hits.front(); };
        // A hit outside the widget covers it only if drawn at this index or later. The empty check
        // must come first, since isInFront reads hits.front().
        if (hits.empty() || hits.front()->IsWithin(*widget) || std::none_of(all.begin() + index, all.end(), isInFront))
            return {widget, point};
        problem = problem.value_or("is covered by " + hits.front()->FullName());
    }
    throw std::runtime_error(fmt::format("'{}' {}; the screen reads: {}", name, problem.value_or("is not shown"),
                                         fmt::join(game.Texts(), " | ")));
}

/// Whether a running handler of that kind on the object would take the pointer.
template <class Handler>
bool Takes(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](Component* component) {
        const auto* control = dynamic_cast<Control*>(component);
        return component->IsRunning() && dynamic_cast<Handler*>(component) && (!control || control->IsInteractable());
    });
}

}  // namespace

SceneObject& Game::Widget(std::string_view name) {
    return *Locate(*this, name).first;
}

Vec2 Game::PointOn(std::string_view name) {
    return Locate(*this, name).second;
}

void Game::TypeInto(std::string_view name, const std::string& text) {
    const Ref<InputField> field = Widget(name).GetInChildren<InputField>();
    Click(name);
    Hold(Key::End);
    for (size_t i = 0; i < field->GetText().size(); ++i) Hold(Key::Backspace);
    // Both keys are let go before the text goes in, so that neither is still down during the
    // typing.
    Release(Key::End);
    Release(Key::Backspace);
    Type(text);
}

void Game::DragOn(std::string_view name, Vec2 pixels, int frames) {
    const Vec2 from = PointOn(name);
    Drag(from, from + pixels, frames);
}

void Game::WheelOn(std::string_view name, float notches) {
    // The wheel event carries no position, so the pointer has to be on the widget before it is
    // sent.
    Point(PointerEvent::Kind::Move, PointOn(name));
    Input::Send(WheelEvent{notches});
    Step();
}

std::vector<Game::Reachable> Game::ReachableWidgets() {
    const Rect screen{{0, 0}, Vec2(Window::Size())};
    std::vector<Reachable> reachable;
    for (const Drawn& drawn : AllDrawn()) {
        const Rect pixels = drawn.pixels.Intersection(screen);
        if (pixels.IsEmpty()) continue;
        const std::vector<SceneObject*> hits = CastWidgets(pixels.Center());
        if (hits.empty()) continue;
        // Climbs from the frontmost hit to the nearest object that takes the pointer and stops
        // there, so a button in a draggable list yields the button. An object that takes both
        // clicks and drags counts as clicked, and one already listed keeps its first point.
        for (SceneObject* object = hits.front(); object; object = object->Parent()) {
            const bool clicked = Takes<ClickHandler>(*object);
            if (!clicked && !Takes<DragHandler>(*object)) continue;
            if (std::ranges::none_of(reachable, [&](const Reachable& known) { return known.widget == object; }))
                reachable.push_back({object, pixels.Center(), !clicked});
            break;
        }
    }
    return reachable;
}

std::vector<std::string> Game::Texts() {
    std::vector<std::string> texts;
    for (const auto& [graphic, pixels] : AllDrawn()) {
        const auto* text = dynamic_cast<Text*>(graphic);
        if (text && !pixels.IsEmpty() && !text->GetText().empty() && text->GetColor().a > 0)
            texts.push_back(text->PlainText());
    }
    return texts;
}

bool Game::Sees(std::string_view text) {
    // The text must lie within a single shown text; words spread over two graphics do not match.
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

}  // namespace vq
