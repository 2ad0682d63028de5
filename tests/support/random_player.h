#pragma once

#include <random>

#include "support/game.h"
#include "support/unreliable_transport.h"

namespace vq {

/// A player who presses, clicks and drags at random and now and then travels to another scene, on a line to the server
/// that answers late or not at all. The seed repeats a run.
///
/// It fails the test on a dead end: a screen that shows nothing to click and has no keys to ride or leave by.
class RandomPlayer {
public:
    struct Settings {
        uint32_t seed = 1;
        std::vector<std::string> scenes;
        /// Those left only by closing the window, as the samples are.
        std::vector<std::string> ends;
        int framesPerScene = 600;  ///< On average, before it travels on.
        UnreliableTransport::Settings line;
    };

    /// What was alive just after a scene opened and drew its first frame.
    struct Census {
        int sceneChange;
        std::string scene;
        int objects;                   ///< Below the world: the scene's and those kept across scenes.
        std::array<int, 6> glObjects;  ///< By `GlObject::Kind`.
    };

    RandomPlayer(Game& game, Settings settings);

    /// Opens each scene once, so that what they all cache is there before the counting starts.
    void Tour(int framesEach);
    /// Plays that many frames, or up to a dead end.
    void Play(int frames);

    const std::vector<Census>& Censuses() const { return censuses_; }
    int SceneChanges() const { return sceneChanges_; }
    const UnreliableTransport& Line() const { return *line_; }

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
    void Step();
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
};

}  // namespace vq
