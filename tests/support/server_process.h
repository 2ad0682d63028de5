#pragma once

#include <sys/types.h>

#include <functional>

#include "base/files.h"
#include "protocol/wire.h"

namespace vq {

/// `vosqueth-server` running on a free port of this machine, until it is stopped or destroyed. What it says goes to
/// `server.log` in its data folder, so that a long run never fills a pipe that nobody reads.
class ServerProcess {
public:
    /// Returns once the server listens.
    explicit ServerProcess(const Path& dataFolder);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;

    const std::string& Url() const { return url_; }
    pid_t Pid() const { return pid_; }
    /// Returns the exit code, or -1 when the signal killed it.
    int Stop(int signal);

private:
    pid_t pid_ = 0;
    std::string url_;
};

/// A `TestPlayer::send` that blocks on a connection of its own, for one thread at a time. Status 0 is no answer.
std::function<CloudResponse(const CloudRequest&)> HttpConnection(std::string url);

}  // namespace vq
