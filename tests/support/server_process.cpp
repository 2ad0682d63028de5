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
    int ends[2];
    VQ_ASSERT(pipe2(ends, O_CLOEXEC) == 0);
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        _exit(execl(program.c_str(), program.c_str(), "--data-dir", dataFolder.c_str(), "--listen", "127.0.0.1:0",
                    nullptr));
    }
    close(ends[1]);
    output_ = fdopen(ends[0], "r");

    std::string said;
    for (char line[512]; std::fgets(line, sizeof line, output_); said += line) {
        if (const char* url = std::strstr(line, "http://")) {
            url_ = Trim(url);
            drain_ = std::jthread([output = output_] {
                for (char rest[512]; std::fgets(rest, sizeof rest, output);) continue;
            });
            return;
        }
    }
    Stop(SIGKILL);
    throw std::runtime_error("the server did not start: " + said);
}

ServerProcess::~ServerProcess() {
    if (pid_) Stop(SIGKILL);
}

int ServerProcess::Stop(int signal) {
    int status = 0;
    kill(pid_, signal);
    waitpid(std::exchange(pid_, 0), &status, 0);
    if (drain_.joinable()) drain_.join();
    std::fclose(output_);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::function<CloudResponse(const CloudRequest&)> HttpConnection(std::string url) {
    return [url, http = std::make_shared<HttpClient>()](const CloudRequest& request) {
        CloudResponse response;
        std::vector<std::string> headers = {"Authorization: Bearer " + request.ticket};
        if (!request.requestId.empty()) headers.push_back("X-Request-Id: " + request.requestId);
        http->Send({url + request.path, request.body, std::move(headers)}, [&](HttpResponse answer) {
            response = {answer.status, std::move(answer.body)};
        });
        while (!http->IsIdle()) http->Poll(std::chrono::milliseconds(100));
        return response;
    };
}

}  // namespace vq
