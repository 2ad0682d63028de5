#include "support/random_player.h"

#include <fmt/ranges.h>

#include "base/log.h"
#include "engine/content/scenes.h"
#include "engine/device/device.h"
#include "engine/device/window.h"
#include "engine/render/gl_object.h"
#include "engine/render/shader.h"
#include "game/backend/ui/ui_view.h"
#include "game/economy/currency/quob_currency_module.h"
#include "game/gameplay/animal/player_animal_input.h"
#include "game/shell/game_manager.h"
#include "services/cloud/cloud_client.h"

namespace vq {
namespace {

/// The keys that ride, fly and swim, and those of the challenges.
constexpr Key kPlayKeys[] = {Key::W,     Key::A, Key::S, Key::D,     Key::Up,        Key::Down, Key::Left,
                             Key::Right, Key::Q, Key::E, Key::Space, Key::LeftShift, Key::F};
/// How long a screen may show no way on, as a fade or a wait for the server does.
constexpr int kDeadEndFrames = 600;
/// How often to look for a way on, which costs a walk over every widget.
constexpr int kWayOnCheckFrames = 30;

/// After the windows close, time for the answers still on their way and for the last waits of their timers.
constexpr int kSettleFrames = 150;
/// How long a rest counts the calls of the still lobby: longer than the slowest window's poll, of 6 s.
constexpr int kStillFrames = 420;
/// How long the lobby's own calls are counted, before any window was opened.
constexpr int kOwnFrames = 900;
/// A timer's phase may bring a call or two more into the span than the lobby's own rate gives.
constexpr int kCallSlack = 2;
/// The most fetches of the balances in a rest during which a refill falls due: the first, and the retries after 2 and
/// 6 seconds while the server has not yet added the unit.
constexpr int kRefillFetches = 3;
/// Of the actions in the window scene, the share that are a rest.
constexpr float kRestShare = 0.01f;

/// A count that rises over this many spans in a row is a leak: a cache fills in one or two.
constexpr int kRisingSpans = 3;

constexpr const char* kGlKindNames[] = {"buffers",      "textures",      "vertex arrays",
                                        "framebuffers", "renderbuffers", "programs"};

/// The objects, then the GL objects by kind.
using Counts = std::array<int, 7>;

Counts CountsOf(const RandomPlayer::Census& census) {
    Counts counts{census.objects};
    std::ranges::copy(census.glObjects, counts.begin() + 1);
    return counts;
}

/// Those that the player can close, which the balances and such, being part of the screen, are not.
std::vector<SceneObject*> ClosableWindows() {
    std::vector<SceneObject*> windows = UIView::OpenWindows();
    std::erase_if(windows, [](const SceneObject* window) { return !window->FindChild("Panel/Close"); });
    return windows;
}

int CountTree(const SceneObject& object) {
    int count = 1;
    for (const SceneObject* child : object.Children()) count += CountTree(*child);
    return count;
}

}  // namespace

RandomPlayer::RandomPlayer(Game& game, Settings settings)
    : game_(game), settings_(std::move(settings)), random_(settings_.seed) {
    CloudClient::Current().Interpose([&](std::unique_ptr<CloudTransport> line) {
        auto unreliable = std::make_unique<UnreliableTransport>(std::move(line), settings_.line);
        line_ = unreliable.get();
        return unreliable;
    });
    Scenes::loaded.Add(&owner_, [this](int) {
        ++sceneChanges_;
        censusDue_ = true;
    });
    nextTravel_ = Time::Frame() + settings_.framesPerScene;
}

void RandomPlayer::Play(int frames) {
    SCOPED_TRACE(fmt::format("random player with seed {}", settings_.seed));
    const int end = Time::Frame() + frames;
    lastWayOn_ = Time::Frame();
    while (Time::Frame() < end && !stuck_) {
        if (Time::Frame() >= nextAction_) {
            Act();
            nextAction_ = Time::Frame() + Between(2, 10);
        }
        if (Time::Frame() >= nextTravel_) {
            Travel();
            nextTravel_ = Time::Frame() + Between(settings_.framesPerScene / 2, settings_.framesPerScene * 3 / 2);
        }
        Step();
    }
    for (const HeldKey& held : held_) game_.Release(held.key);
    held_.clear();
}

void RandomPlayer::Tour(int framesEach) {
    for (const std::string& scene : settings_.scenes) {
        Scenes::Load(scene);
        game_.Step(framesEach);
        game_.Capture();
    }
    if (!settings_.windowScene.empty()) {
        Scenes::Load(settings_.windowScene);
        CountCalls(kSettleFrames);
        ownCalls_ = CountCalls(kOwnFrames);
    }
    censuses_.clear();
}

Vec2 RandomPlayer::AnyPixel() {
    const Int2 size = Window::Size();
    return {Between(0, size.x - 1), Between(0, size.y - 1)};
}

void RandomPlayer::Act() {
    if (InWindowScene() && Chance(kRestShare)) return TakeRest();
    const int roll = Between(0, 99);
    if (roll < 45) return PressKey();
    if (roll < 50) return game_.Press(Key::Escape);
    if (roll < 90) return Click();
    Drag();
}

void RandomPlayer::PressKey() {
    const Key key = kPlayKeys[Between(0, std::size(kPlayKeys) - 1)];
    if (std::ranges::any_of(held_, [&](const HeldKey& held) { return held.key == key; })) return;
    game_.Hold(key);
    held_.push_back({key, Time::Frame() + Between(1, 90)});
}

void RandomPlayer::Click() {
    std::vector<Game::Reachable> clickable = game_.ReachableWidgets();
    std::erase_if(clickable, [](const Game::Reachable& widget) { return widget.dragged; });
    game_.ClickAt(clickable.empty() || Chance(0.05f) ? AnyPixel() : Any(clickable).point);
}

void RandomPlayer::Drag() {
    std::vector<Game::Reachable> dragged = game_.ReachableWidgets();
    std::erase_if(dragged, [](const Game::Reachable& widget) { return !widget.dragged; });
    const Vec2 from = dragged.empty() || Chance(0.2f) ? AnyPixel() : Any(dragged).point;
    const Vec2 to = glm::clamp(from + Vec2(Between(-300, 300), Between(-300, 300)), Vec2(0), Vec2(Window::Size() - 1));
    game_.Drag(from, to, Between(2, 15));
}

void RandomPlayer::Travel() {
    if (Scenes::IsLoadPending()) return;
    // A player who is signed out is at the sign-in, which every other scene needs.
    const std::string scene = !CloudClient::Current().IsLoggedIn() ? "signin"
                              : !settings_.windowScene.empty() && Chance(settings_.windowSceneShare)
                                  ? settings_.windowScene
                                  : Any(settings_.scenes);
    Log::Info("The random player travels to {} at frame {}", scene, Time::Frame());
    Scenes::Load(scene);
}

void RandomPlayer::RestInWindowScene() {
    if (!InWindowScene()) {
        Scenes::Load(settings_.windowScene);
        CountCalls(kSettleFrames);
    }
    TakeRest();
}

bool RandomPlayer::InWindowScene() const {
    return !settings_.windowScene.empty() && Scenes::CurrentName() == settings_.windowScene && !Scenes::IsLoadPending();
}

void RandomPlayer::TakeRest() {
    for (const HeldKey& held : held_) game_.Release(held.key);
    held_.clear();
    std::vector<std::string> closed;
    for (const SceneObject* window : ClosableWindows()) closed.push_back(window->name);
    // As a player leaves them: Escape closes the one in front.
    const auto closeAll = [&] {
        for (int presses = 0; presses < 10 && !ClosableWindows().empty(); ++presses) game_.Press(Key::Escape);
        return ClosableWindows().empty();
    };
    if (!closeAll()) return;
    CountCalls(kSettleFrames);
    // A late failure may have opened its popup meanwhile.
    if (!closeAll()) return;
    // A balance that refills by itself is fetched once its next unit is due, and again while the server lags behind.
    const std::optional<Date> refill = QuobModule::Get<QuobCurrencyModule>().NextRefill();
    std::map<std::string, int> calls = CountCalls(kStillFrames);
    if (!InWindowScene() || !ClosableWindows().empty()) return;
    rests_.push_back({Time::Frame(), calls});
    const bool refillDue = refill && *refill <= Device::Now();
    for (const auto& [path, count] : calls) {
        // A call that the lobby never makes of its own is a poll left behind, however slow.
        const auto own = ownCalls_.find(path);
        const int owned = own == ownCalls_.end() ? 0 : own->second;
        int most = owned ? (owned * kStillFrames + kOwnFrames - 1) / kOwnFrames + kCallSlack : 0;
        if (refillDue && path.ends_with(ServerFunctions::GetProfileCurrencyMethod.name)) most += kRefillFetches;
        EXPECT_LE(count, most) << fmt::format(
            "{} was called {} times in {} frames of a still {} with no window open, against {} in {} frames before "
            "any window was opened there; at frame {} with seed {}, just after closing {}",
            path, count, kStillFrames, settings_.windowScene, owned, kOwnFrames, Time::Frame(), settings_.seed,
            closed.empty() ? "nothing" : fmt::format("{}", fmt::join(closed, ", ")));
    }
}

std::map<std::string, int> RandomPlayer::CountCalls(int frames) {
    const std::map<std::string, int> before = line_->SentCounts();
    for (int frame = 0; frame < frames; ++frame) Step();
    std::map<std::string, int> calls = line_->SentCounts();
    for (auto& [path, count] : calls) {
        if (const auto found = before.find(path); found != before.end()) count -= found->second;
    }
    std::erase_if(calls, [](const auto& entry) { return entry.second == 0; });
    return calls;
}

void RandomPlayer::NoteWindows() {
    std::set<std::string> open;
    for (const SceneObject* window : ClosableWindows()) open.insert(window->name);
    for (const std::string& name : open) {
        if (!openWindows_.contains(name)) ++windowsOpened_[name];
    }
    openWindows_ = std::move(open);
}

void RandomPlayer::Step() {
    std::erase_if(held_, [&](const HeldKey& held) {
        if (held.until > Time::Frame()) return false;
        game_.Release(held.key);
        return true;
    });
    if (settings_.meanwhile) settings_.meanwhile();
    game_.Step();
    NoteWindows();
    if (censusDue_ && !Scenes::IsLoadPending()) TakeCensus();
    if (Time::Frame() % kWayOnCheckFrames == 0) ExpectWayOn();
}

void RandomPlayer::TakeCensus() {
    censusDue_ = false;
    game_.Capture();
    int objects = 0;
    for (SceneObject* top : SceneObject::World().Children()) objects += CountTree(*top);
    Census census{sceneChanges_, Scenes::CurrentName(), objects, {}};
    for (size_t kind = 0; kind < census.glObjects.size(); ++kind)
        census.glObjects[kind] = GlObject::LiveCount(GlObject::Kind(kind));
    // The shaders keep each variant that has been drawn, a number that grows until every one has.
    census.glObjects[size_t(GlObject::Kind::Program)] -= Shader::KeptPrograms();
    censuses_.push_back(std::move(census));
}

bool RandomPlayer::HasWayOn() {
    if (std::ranges::count(settings_.ends, Scenes::CurrentName()) || !game_.ReachableWidgets().empty()) return true;
    // The keys ride, or leave the game for its menu.
    const auto* rider = FindComponent<PlayerAnimalInput>();
    const auto* manager = FindComponent<GameManager>();
    return (rider && rider->IsRunning()) || (manager && manager->IsRunning());
}

void RandomPlayer::ExpectWayOn() {
    if (Scenes::IsLoadPending() || HasWayOn()) {
        lastWayOn_ = Time::Frame();
        return;
    }
    if (Time::Frame() - lastWayOn_ < kDeadEndFrames) return;
    stuck_ = true;
    ADD_FAILURE() << fmt::format("A dead end in {} at frame {} with seed {}; the screen reads: {}",
                                 Scenes::CurrentName(), Time::Frame(), settings_.seed, fmt::join(game_.Texts(), " | "));
}

void RandomPlayer::ExpectNoGrowth(int sceneChanges) const {
    std::map<std::string, std::vector<const Census*>> visits;
    for (const Census& census : censuses_) visits[census.scene].push_back(&census);
    for (const auto& [scene, all] : visits) {
        // The most of each count at the openings up to a scene change.
        const auto most = [&](int sceneChange) {
            std::optional<Counts> most;
            for (const Census* census : all) {
                if (census->sceneChange > sceneChange) break;
                const Counts counts = CountsOf(*census);
                if (!most) most = counts;
                std::ranges::transform(*most, counts, most->begin(), [](int a, int b) { return std::max(a, b); });
            }
            return most;
        };
        const Census& last = *all.back();
        std::vector<Counts> back{CountsOf(last)};
        for (int spans = 1; spans <= kRisingSpans; ++spans) {
            if (const auto earlier = most(last.sceneChange - spans * sceneChanges)) back.push_back(*earlier);
        }
        if (int(back.size()) <= kRisingSpans) continue;
        for (size_t count = 0; count < back[0].size(); ++count) {
            const auto stays = [&](const Counts& later, const Counts& earlier) {
                return later[count] <= earlier[count];
            };
            EXPECT_NE(std::ranges::adjacent_find(back, stays), back.end())
                << fmt::format("The {} in {} rose over each span of {} scene changes up to {}, to {} (seed {})",
                               count ? "GL " + std::string(kGlKindNames[count - 1]) : "objects", scene, sceneChanges,
                               last.sceneChange, back[0][count], settings_.seed);
        }
    }
}

}  // namespace vq
