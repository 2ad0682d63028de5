/*
 * Runs the server as a child process and talks to it over HTTP. The constructor forks, sends the
 * child's output to a log and polls that log until the address appears, which is how a port chosen
 * by the system becomes known. `Stop` signals the child and waits for it, so no zombie is left.
 */
#include "support/server_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "base/error.h"
#include "base/text.h"
#include "services/http/http_client.h"

namespace vq {

ServerProcess::ServerProcess(const Path& dataFolder) {
    const Path program = ProgramFolder() / "vosqueth-server";
    const Path log = dataFolder / "server.log";
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    VQ_ASSERT(output >= 0);
    // The log is opened for appending, so it may still hold the address of an earlier run. Only
    // text past this offset is searched.
    const size_t before = ReadFile(log).value_or("").size();
    pid_ = fork();
    if (pid_ == 0) {
        // The kernel sends this signal when the thread that forked ends, not just the whole
        // process, so that thread must live as long as the server is needed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // `execl` returns only on failure. `_exit` then ends the child without running the exit
        // handlers or flushing the buffers it inherited from the parent.
        _exit(execl(program.c_str(), program.c_str(), "--data-dir", dataFolder.c_str(), "--listen", "127.0.0.1:0",
                    nullptr));
    }
    close(output);

    // The server logs its address once it listens.
    std::string said;
    // 3000 tries with 10 ms between them give the server about 30 seconds. `waitpid` returns 0
    // while the child runs, so an early exit ends the wait at once.
    for (int tries = 0; tries < 3000 && waitpid(pid_, nullptr, WNOHANG) == 0; ++tries) {
        said = ReadFile(log).value_or("").substr(before);
        const size_t at = said.find("http://");
        // The address counts only once its line is complete, as a read may catch it half written.
        const size_t lineEnd = at == std::string::npos ? at : said.find('\n', at);
        if (lineEnd != std::string::npos) {
            url_ = Trim(std::string_view(said).substr(at, lineEnd - at));
            return;
        }
        usleep(10'000);
    }
    // A constructor that throws gets no destructor call, so a child that is still running has to
    // be ended here.
    Stop(SIGKILL);
    throw std::runtime_error("the server did not start: " + said);
}

ServerProcess::~ServerProcess() {
    // The check matters because `kill` with a pid of 0 would signal this process's own group.
    if (pid_) Stop(SIGKILL);
}

int ServerProcess::Stop(int signal) {
    int status = 0;
    kill(pid_, signal);
    // Clearing `pid_` tells the destructor that the child is already gone.
    waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::function<CloudResponse(const CloudRequest&)> HttpConnection(std::string url) {
    // Copies of the returned function share one client through the pointer.
    return [url, http = std::make_shared<HttpClient>()](const CloudRequest& request) {
        CloudResponse response;
        std::vector<std::string> headers = {"Authorization: Bearer " + request.ticket};
        if (!request.requestId.empty()) headers.push_back("X-Request-Id: " + request.requestId);
        // The callback writes to the local `response`, so the loop below must run until the client
        // is idle before this returns.
        http->Send({url + request.path, request.body, std::move(headers)}, [&](HttpResponse answer) {
            response = {answer.status, std::move(answer.body)};
        });
        while (!http->IsIdle()) http->Poll(std::chrono::milliseconds(100));
        return response;
    };
}

}  // namespace vq
