#pragma once

#include <gtest/gtest.h>

#include "app/app.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace vq {

struct GameSetup {
    /// Empty for a world with nothing in it.
    std::string scene;
    /// Empty for a temporary one.
    Path dataFolder;
    std::string server;
    Int2 size{1280, 720};
    /// Where the stepped clock starts; `Game::kStartDate` when none is given. A server in a process of its own keeps
    /// the real time.
    std::optional<Date> start;
    /// Advertisements are the house card, rather than none to show as by default.
    bool houseAds = false;
};

/// The whole game, headless, on a stepped clock and with a fixed seed. Frames are drawn only for a picture.
///
/// A call to the server is answered in the next frame. A callback that throws fails the test, and a failed test shows
/// the game's log.
class Game {
public:
    static inline const Date kStartDate = *ParseDate("2027-03-10T12:00:00Z");

    explicit Game(GameSetup setup = {});
    ~Game();

    Engine& GetEngine() { return app_->GetEngine(); }
    /// The service inside the game.
    server::CloudService& GetService() { return app_->GetCloud().OwnService(); }
    SteppedClock& GetClock() { return clock_; }

    /// Adds objects written as in a scene's file, and gives the first.
    SceneObject& Add(const std::string& yaml);

    void Step(int frames = 1);
    void Play(float seconds) { Step(RoundToInt(seconds / App::kFixedFrame)); }
    /// Steps until `done` holds; false when `seconds` of game time were not enough.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done, float seconds = 10);

    /// These take effect with the next step.
    void Hold(Key key) { Input::Send(KeyEvent{key, true}); }
    void Release(Key key) { Input::Send(KeyEvent{key, false}); }
    void Point(PointerEvent::Kind kind, Vec2 position, int id = kMousePointer) {
        Input::Send(PointerEvent{kind, id, position});
    }

    /// These step the frames that they take.
    void Press(Key key);
    void Type(const std::string& text);
    void ClickAt(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 10);

    /// A widget is named by the text on it, or by the end of its path: "Buy", "Close", "StoreWindow/Close". Steps of a
    /// path may be left out. Of several, the one in front that the pointer can reach is taken. These throw, and so
    /// fail the test, when there is none or it is covered or off the screen.
    SceneObject& Widget(std::string_view name);
    Vec2 PointOn(std::string_view name);
    void Click(std::string_view name) { ClickAt(PointOn(name)); }
    /// Clicks the field, clears it and types.
    void TypeInto(std::string_view name, const std::string& text);
    void DragOn(std::string_view name, Vec2 pixels, int frames = 10);
    void WheelOn(std::string_view name, float notches);

    /// A widget that the pointer reaches, and the pixel where it does.
    struct Reachable {
        SceneObject* widget;
        Vec2 point;
        bool dragged;  ///< It takes a drag rather than a click.
    };
    /// The widgets in front that would take a click or a drag, once each.
    std::vector<Reachable> ReachableWidgets();

    /// The texts on the screen in drawing order, without markup; those behind a window too.
    std::vector<std::string> Texts();
    /// Whether one of them contains `text`.
    bool Sees(std::string_view text);

    /// Steps one frame and draws it.
    Screenshot Capture();
    /// Saves a frame as <name>.png in the folder that VOSQUETH_SHOTS names. Without that it is just a step.
    void Snap(const std::string& name);

    /// Everything logged so far.
    std::string Logged() const;

private:
    void AdvanceClock();

    TemporaryFolder folder_;
    SteppedClock clock_;
    std::optional<App> app_;
};

}  // namespace vq
