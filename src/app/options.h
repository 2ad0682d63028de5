#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/engine.h"

namespace vq {

struct Options {
    EngineOptions engine;
    /// The address of a shared server; empty for the one inside the game.
    std::string server;
    /// A PEM file to trust that server by, when the system does not know its certificate.
    std::string serverCertificate;
    /// The scene to open; empty for none.
    std::string scene = "signin";
    /// Steps this many frames of 1/60 s and ends.
    std::optional<int> frames;
    /// Where the last frame's picture goes.
    Path screenshot;
    /// The desktop's stand-in for an advertising network shows the game's own card, rather than having nothing to show.
    bool houseAds = false;
};

/// The options, or the exit code after the help or a complaint has been printed.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace vq
