/*
 * Builds the game that tests play, moves it frame by frame and turns simple gestures into input
 * events. All stepping goes through `AdvanceClock` and then the engine, so game time depends on
 * the number of frames and not on the machine. Log lines are collected from before the app starts
 * until after it has gone.
 */
#include "support/game.h"

#include <mutex>

#include "base/log.h"
#include "base/yaml.h"
#include "engine/content/scenes.h"
#include "engine/scene/guard.h"
#include "game/backend/core/config/quob_scriptable.h"

namespace vq {
namespace {

constexpr size_t kShownLogBytes = 4000;

std::mutex logMutex;
// Shared by all games of the process and not emptied between them.
std::string logged;

void Record(Log::Level, std::string_view line) {
    const std::lock_guard lock(logMutex);
    logged.append(line).push_back('\n');
    // Shown at once, since a crash may follow.
    if (line.find(" failed: ") != line.npos) fmt::print(stderr, "{}\n", line);
}

}  // namespace

Game::Game(GameSetup setup) : clock_(setup.start.value_or(kStartDate)) {
    Log::Redirect(Record);
    app_.emplace(Options{.engine = {.dataFolder = setup.dataFolder.empty() ? folder_.Get() : setup.dataFolder,
                                    .size = setup.size,
                                    .headless = true,
                                    .clock = &clock_,
                                    .seed = 1},
                         .server = setup.server,
                         .scene = setup.scene,
                         .houseAds = setup.houseAds});
    GetEngine().drawing = false;
    CloudClient::Current().lockstep = true;
}

Game::~Game() {
    // The next game loads them again, from its own engine's content.
    QuobScriptable::ForgetAll();
    // The app goes while the log is still redirected and before failures are counted, so that
    // trouble during shutdown is seen as well.
    app_.reset();
    Log::Redirect({});
    EXPECT_EQ(Guard::TakeFailures(), 0) << "callbacks have failed";
    if (testing::Test::HasFailure()) {
        fmt::print(stderr, "The log ends:\n{}", logged.substr(logged.size() - std::min(logged.size(), kShownLogBytes)));
    }
}

SceneObject& Game::Add(const std::string& yaml) {
    // New objects are appended to the world, so the old count is the index of the first. The text
    // must hold at least one object.
    const int first = SceneObject::World().ChildCount();
    Scenes::Add(ParseYaml(yaml, "test.yaml"));
    return SceneObject::World().Child(first);
}

void Game::AdvanceClock() {
    // Three frames make 50 ms.
    clock_.Advance(Duration(Time::Frame() % 3 ? 17 : 16));
}

void Game::Step(int frames) {
    for (; frames > 0; --frames) {
        AdvanceClock();
        GetEngine().StepFrame(App::kFixedFrame);
    }
}

bool Game::PlayUntil(const std::function<bool()>& done, float seconds) {
    // `done` is asked before each step and once after the last, so nothing is stepped when it
    // already holds.
    for (int frames = RoundToInt(seconds / App::kFixedFrame); !done(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

void Game::Press(Key key) {
    Hold(key);
    Step();
    Release(key);
    Step();
}

void Game::Type(const std::string& text) {
    Input::Send(TextEvent{text});
    Step();
}

void Game::ClickAt(Vec2 position) {
    Drag(position, position, 0);
}

void Game::Drag(Vec2 from, Vec2 to, int frames) {
    Point(PointerEvent::Kind::Move, from);
    Point(PointerEvent::Kind::Down, from);
    Step();
    // With 0 frames, as for a click, the loop and its division are skipped: press and release take
    // one frame each.
    for (int frame = 1; frame <= frames; ++frame) {
        Point(PointerEvent::Kind::Move, Lerp(from, to, float(frame) / frames));
        Step();
    }
    Point(PointerEvent::Kind::Up, to);
    Step();
}

Screenshot Game::Capture() {
    AdvanceClock();
    return GetEngine().CaptureFrame(App::kFixedFrame);
}

void Game::Snap(const std::string& name) {
    const char* folder = std::getenv("VOSQUETH_SHOTS");
    // A step replaces the picture, so a test runs through the same frames with or without the
    // folder.
    if (!folder) return Step();
    std::filesystem::create_directories(folder);
    Capture().SavePng(Path(folder) / (name + ".png"));
}

std::string Game::Logged() const {
    const std::lock_guard lock(logMutex);
    return logged;
}

}  // namespace vq
