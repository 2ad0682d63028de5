/*
 * Runs test code or a program in a forked child and reports how it ended.
 */
#include "support/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files.h"

namespace vq {
namespace {

int ExitCodeOf(const std::function<int()>& child) {
    // Output still buffered here would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        int code = 1;
        try {
            code = child();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        std::fflush(nullptr);
        // Leaves without running the exit handlers and static destructors copied from the parent;
        // the streams are therefore flushed by hand.
        _exit(code);
    }
    int status = 0;
    // A child ended by a signal has no exit code and gives -1.
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool InOwnProcess(const std::function<void()>& body) {
    // A recorded failure becomes code 1, and so does a standard exception.
    return ExitCodeOf([&] { return body(), testing::Test::HasFailure(); }) == 0;
}

ProgramResult RunProgram(const std::string& name, std::vector<std::string> arguments) {
    const TemporaryFolder folder;
    const Path output = folder / "output";
    arguments.insert(arguments.begin(), ProgramFolder() / name);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    const int exitCode = ExitCodeOf([&] {
        const int file = creat(output.c_str(), 0600);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        // Returns only on failure, with -1, which the parent sees as exit code 255.
        return execv(pointers[0], pointers.data());
    });
    return {exitCode, ReadFile(output).value_or("")};
}

}  // namespace vq
