#pragma once

#include <map>
#include <random>

#include "support/test_cloud.h"

namespace vq {

/// Another rider on the same service, who now and then writes in the global chat and to the player, asks to be
/// friends, invites the player into a clan and sends something to the player's inbox, as a busy friend would. Each
/// act is a call straight to the service, and a refusal (friends already, in the clan already) is part of the play.
class SecondPlayer {
public:
    struct Settings {
        uint32_t seed = 1;
        int leastFrames = 60;  ///< Between two acts.
        int mostFrames = 600;
    };

    /// `rider` writes and invites; `host`, an operator, attaches the gifts to inbox messages.
    SecondPlayer(TestPlayer rider, TestPlayer host, std::string playerID, Settings settings);

    /// Called once a frame; acts when its time has come.
    void Step();

    /// How many acts of each kind the service took.
    const std::map<std::string, int>& Taken() const { return taken_; }
    int Refused() const { return refused_; }

private:
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(random_); }
    void Act();
    void Note(const char* act, bool taken);

    TestPlayer rider_;
    TestPlayer host_;
    std::string playerID_;
    std::string clanID_;
    Settings settings_;
    std::mt19937 random_;
    int framesToAct_;
    int lines_ = 0;
    std::map<std::string, int> taken_;
    int refused_ = 0;
};

}  // namespace vq
