#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vq {

/// Runs `body` in a copy of this process and tells whether it passed. A process can start the game only once, so a
/// test of a restart plays the earlier runs this way, before it starts the game itself.
[[nodiscard]] bool InOwnProcess(const std::function<void()>& body);

struct ProgramResult {
    int exitCode;
    std::string output;  ///< Standard output and standard error together.
};

/// Runs one of the project's programs to its end.
ProgramResult RunProgram(const std::string& name, std::vector<std::string> arguments);

}  // namespace vq
