#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "base/files.h"
#include "support/game.h"

namespace vq {

/// For tests where a second game process, forked from the first, plays against it on a real server.
using RealTime = std::chrono::steady_clock;

/// Steps the game no faster than real time, since the other process and the server live by it, until `done` holds.
bool Live(Game& game, const std::function<bool()>& done, double seconds);

/// A mark in `folder` that the other process can wait for.
void Signal(const Path& folder, const std::string& name);
bool Signalled(const Path& folder, const std::string& name);

}  // namespace vq
