#pragma once

#include <map>
#include <random>
#include <set>

#include <functional>

#include "support/game.h"
#include "support/unreliable_transport.h"

namespace vq {

/// A player who presses, clicks and drags at random and now and then travels to another scene, on a line to the server
/// that answers late or not at all. The seed repeats a run.
///
/// It fails the test on a dead end: a screen that shows nothing to click and has no keys to ride or leave by; and on a
/// poll that outlives its window: now and then it closes every window of the lobby, waits, and counts the calls that
/// the still lobby makes, which must come no oftener than those of a lobby in which no window was ever opened.
class RandomPlayer {
public:
    struct Settings {
        uint32_t seed = 1;
        std::vector<std::string> scenes;
        /// Those left only by closing the window, as the samples are.
        std::vector<std::string> ends;
        int framesPerScene = 600;  ///< On average, before it travels on.
        UnreliableTransport::Settings line;
        /// The scene of the meta-game's windows, which it travels to more often and where it rests.
        std::string windowScene = "lobby";
        float windowSceneShare = 0.4f;  ///< Of the travels, those to `windowScene`.
        /// Called each frame, for what others do meanwhile.
        std::function<void()> meanwhile;
    };

    /// The calls that the still lobby made, by path, when the player last rested there.
    struct Rest {
        int frame;
        std::map<std::string, int> calls;
    };

    /// What was alive just after a scene opened and drew its first frame.
    struct Census {
        int sceneChange;
        std::string scene;
        int objects;                   ///< Below the world: the scene's and those kept across scenes.
        std::array<int, 6> glObjects;  ///< By `GlObject::Kind`; the programs without the shaders' variants.
    };

    RandomPlayer(Game& game, Settings settings);

    /// Opens each scene once, so that what they all cache is there before the counting starts, then counts the calls of
    /// the still window scene before any window was opened there.
    void Tour(int framesEach);
    /// Plays that many frames, or up to a dead end.
    void Play(int frames);
    /// Goes to the window scene if need be, closes its windows and counts the calls of the still scene.
    void RestInWindowScene();

    const std::vector<Census>& Censuses() const { return censuses_; }
    int SceneChanges() const { return sceneChanges_; }
    const UnreliableTransport& Line() const { return *line_; }
    /// How often each window that has a close button was opened, by name.
    const std::map<std::string, int>& WindowsOpened() const { return windowsOpened_; }
    const std::vector<Rest>& Rests() const { return rests_; }
    /// Of the still window scene before any window was opened.
    const std::map<std::string, int>& OwnCalls() const { return ownCalls_; }

    /// Fails the test when a count at a scene's last opening goes on rising: above the most at its openings
    /// `sceneChanges` or more before, which is above the most at those twice as far back, and so on over three spans.
    void ExpectNoGrowth(int sceneChanges) const;

private:
    struct HeldKey {
        Key key;
        int until;  ///< The frame that lets it go.
    };

    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(random_); }
    bool Chance(float share) { return std::bernoulli_distribution(share)(random_); }
    template <class T>
    const T& Any(const std::vector<T>& list) {
        return list[Between(0, int(list.size()) - 1)];
    }
    Vec2 AnyPixel();

    void Act();
    void PressKey();
    void Click();
    void Drag();
    void Travel();
    bool InWindowScene() const;
    void TakeRest();
    /// Steps the frames of a still scene, and gives the calls made meanwhile by path.
    std::map<std::string, int> CountCalls(int frames);
    void Step();
    void NoteWindows();
    void TakeCensus();
    bool HasWayOn();
    void ExpectWayOn();

    Game& game_;
    Tracked owner_;  ///< Of the subscription to scene loads.
    Settings settings_;
    std::mt19937 random_;
    UnreliableTransport* line_;
    std::vector<HeldKey> held_;
    int nextAction_ = 0;
    int nextTravel_ = 0;
    int sceneChanges_ = 0;
    bool censusDue_ = true;
    bool stuck_ = false;
    int lastWayOn_ = 0;  ///< The last frame that showed one.
    std::vector<Census> censuses_;
    std::set<std::string> openWindows_;
    std::map<std::string, int> windowsOpened_;
    std::map<std::string, int> ownCalls_;
    std::vector<Rest> rests_;
};

}  // namespace vq
