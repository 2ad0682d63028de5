/*
 * Tests the server over real connections, both inside this process and as a separate program
 * started through a shell. Ordinary calls go through the client's HTTP transport, while bare
 * sockets send broken or unfinished requests and hold their connections open; several tests run
 * both at once and expect the ordinary calls to succeed in time. The program tests read the
 * process id and the address from the child's output, call it there, and end it with SIGTERM,
 * after which it must exit with 0. They rely on Linux and on the openssl and taskset commands.
 */
#include "server/cloud/http_server.h"

#include <arpa/inet.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "protocol/accounts/account.h"
#include "protocol/accounts/bans.h"
#include "protocol/accounts/login.h"
#include "protocol/economy/inventory.h"
#include "services/cloud/http_transport.h"
#include "support/process.h"
#include "support/test_cloud.h"

namespace vq::server {
namespace {

using namespace std::chrono_literals;

/// Somebody who calls through the game's own transport.
TestPlayer Remote(HttpTransport::Settings settings) {
    // The function owns the transport, which therefore lives as long as any copy of the function
    // does.
    return {[transport = std::make_shared<HttpTransport>(std::move(settings))](const CloudRequest& request) {
        transport->Send(0, request);
        // One request is sent and its answer awaited before the next, so the first answer belongs
        // to it. Use such a player from one thread at a time.
        return transport->Receive(/*all=*/true).at(0).response;
    }};
}

// Makes a new transport for each check, so none leans on a connection left by an earlier one.
ServiceCode Health(HttpTransport::Settings settings) {
    return Remote(std::move(settings)).Call(ServerFunctions::CheckHealthMethod).Code();
}

/// A bare socket on this machine, to misbehave with.
class Socket {
public:
    ~Socket() { close(descriptor_); }

    void Say(uint16_t port, std::string_view bytes) {
        address_.sin_port = htons(port);
        // ASSERT_EQ returns from the function without a value, so it fits here but not in Listen,
        // which returns text and uses EXPECT instead.
        ASSERT_EQ(connect(descriptor_, Address(), sizeof address_), 0);
        ASSERT_EQ(write(descriptor_, bytes.data(), bytes.size()), std::ssize(bytes));
    }
    /// Blocks until the other end has closed.
    void AwaitHangUp() {
        // Ends on 0, an orderly close, and on -1, a reset. Whatever the server sends before that
        // is thrown away.
        for (char byte; read(descriptor_, &byte, 1) > 0;) continue;
    }
    /// The same, while sending a byte often enough never to seem silent.
    void TrickleUntilHangUp() {
        // POLLRDHUP reports that the other end has closed. Each 200 ms without that event make
        // poll return 0, and another byte goes out. MSG_NOSIGNAL turns a send on a broken
        // connection into an error, where SIGPIPE would end the test program.
        pollfd closed{descriptor_, POLLRDHUP};
        while (poll(&closed, 1, 200) == 0) send(descriptor_, "x", 1, MSG_NOSIGNAL);
    }
    /// Takes connections, and never answers.
    std::string Listen() {
        socklen_t size = sizeof address_;
        // The port is still 0 here, so the system picks a free one, and getsockname reads it back.
        // The system completes connections by itself up to the backlog, so a client gets through
        // and then waits for an answer.
        EXPECT_TRUE(bind(descriptor_, Address(), size) == 0 && listen(descriptor_, 4) == 0);
        getsockname(descriptor_, Address(), &size);
        return fmt::format("http://127.0.0.1:{}", ntohs(address_.sin_port));
    }

private:
    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&address_); }

    int descriptor_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

TEST(HttpServer, DropsStalledAndGarbledConnectionsAndServesOthersMeanwhile) {
    TestCloud cloud;
    // The trickler sends every 200 ms and so never exhausts the patience of 1 s; only the deadline
    // of 2 s can end its connection.
    const HttpServer http(cloud.service, {.patience = 1s, .deadline = 2s});
    // In turn: silence, a request line cut short, a body with 1 of its 99 announced bytes, bytes
    // that are not HTTP, and a complete request with the wrong method.
    const char* const openings[] = {
        "", "POST /api/Che", "POST /api/CheckHealth HTTP/1.1\r\nHost: x\r\nContent-Length: 99\r\n\r\n{",
        "\x16\x03\x01 nonsense\r\n\r\n", "GET /api/CheckHealth HTTP/1.1\r\nHost: x\r\n\r\n"};
    Socket sockets[std::size(openings)];
    for (size_t i = 0; i < std::size(openings); ++i) sockets[i].Say(http.Port(), openings[i]);
    Socket trickler;
    trickler.Say(http.Port(), "POST /api/");
    // Asked before any of the six connections is waited for, so it must be served beside them.
    EXPECT_EQ(Health({http.Url()}), ServiceCode::None);
    trickler.TrickleUntilHangUp();
    for (Socket& socket : sockets) socket.AwaitHangUp();

    const auto oversized =
        Remote({http.Url()})
            .CallWith(ServerFunctions::CheckHealthMethod, Json::Map{{"Key", std::string(900'000, 'x')}});
    // The oversized body gets a proper answer; a connection that was merely dropped would show as
    // ConnectionError.
    EXPECT_EQ(oversized.Code(), ServiceCode::InvalidParams);
    EXPECT_EQ(Health({http.Url()}), ServiceCode::None);
}

/// Connections from the loopback addresses 127.0.0.2 and on, each of which sends half a request and then nothing,
/// opened again as soon as the server drops them.
class Crowd {
public:
    Crowd(uint16_t port, size_t count, uint8_t addresses)
        : sockets_(count, -1), thread_([=, this](std::stop_token stop) { Hold(stop, port, addresses); }) {}
    // The thread must be joined before the sockets are closed, since it still uses them. Its own
    // destructor would join too late, after this body has run. Closing a slot that holds -1 just
    // fails.
    ~Crowd() {
        thread_.request_stop();
        thread_.join();
        for (int socket : sockets_) close(socket);
    }
    // Counts attempts, including those whose connection failed. It exceeds the size of the crowd
    // only once a slot has been filled again.
    size_t Opened() const { return opened_; }

private:
    // Each round fills the empty slots, waits briefly for the server to act on any connection, and
    // empties the slots where it did.
    void Hold(std::stop_token stop, uint16_t port, uint8_t addresses) {
        constexpr std::string_view kHalf = "POST /api/CheckHealth HTTP/1.1\r\nHost: x\r\nContent-Length: 99\r\n\r\n{";
        std::vector<pollfd> watched(sockets_.size());
        while (!stop.stop_requested()) {
            for (size_t i = 0; i < sockets_.size(); ++i) {
                if (sockets_[i] >= 0) continue;
                const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
                sockaddr_in from{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK + 1 + i % addresses)}};
                sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
                // No port is given, so the system chooses one for each connection.
                bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from);
                if (connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0)
                    send(socket, kHalf.data(), kHalf.size(), MSG_NOSIGNAL);
                sockets_[i] = socket;
                ++opened_;
            }
            for (size_t i = 0; i < sockets_.size(); ++i) watched[i] = {sockets_[i], POLLIN | POLLRDHUP};
            // The wait of 50 ms bounds how long a stop request can go unnoticed while the server
            // is quiet.
            if (poll(watched.data(), watched.size(), 50) <= 0) continue;
            for (size_t i = 0; i < sockets_.size(); ++i) {
                // Any event means that the server is done with this half request, be it an answer,
                // a close or an error.
                if (!watched[i].revents) continue;
                close(sockets_[i]);
                sockets_[i] = -1;
            }
        }
    }

    // A slot of -1 has no connection and is filled in the next round.
    std::vector<int> sockets_;
    std::atomic<size_t> opened_ = 0;
    // Declared last, because the thread starts during construction and uses the members above at
    // once.
    std::jthread thread_;
};

TEST(HttpServer, HeldOpenConnectionsShutNobodyOut) {
    TestCloud cloud;
    const HttpServer http(cloud.service, {.deadline = 3s, .connectionsPerAddress = 256});
    // 2000 connections from four addresses are 500 for each, well above the cap of 256.
    const Crowd crowd(http.Port(), 2000, 4);
    while (crowd.Opened() < 2000) std::this_thread::sleep_for(10ms);

    constexpr int kClients = 64, kCallsEach = 20;
    // One list for each client, so the threads can add to them without a lock.
    std::vector<double> waits[kClients];
    std::atomic<int> failed = 0;
    std::vector<std::jthread> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([&, client, player = cloud.NewPlayer()]() mutable {
            // Replaces the way of sending with real HTTP; the ticket that the player got from the
            // test cloud stays.
            player.send = Remote({http.Url()}).send;
            for (int call = 0; call < kCallsEach; ++call) {
                const auto sent = std::chrono::steady_clock::now();
                const bool served = call % 2 ? bool(player.Call(ServerFunctions::GetProfileInventoryMethod))
                                             : bool(player.Call(ServerFunctions::CheckHealthMethod));
                if (!served) ++failed;
                waits[client].push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
            }
        });
    }
    // Destroying the threads joins them, so the waits are complete when they are read below.
    clients.clear();
    std::vector<double> all;
    for (const auto& some : waits) all.insert(all.end(), some.begin(), some.end());
    std::ranges::sort(all);
    // 64 clients at 20 calls give 1280 waits, so this is index 1267 and only 12 calls come after
    // it. Multiplying before dividing keeps the integer division from rounding to 0.
    const double p99 = all[all.size() * 99 / 100];
    RecordProperty("p99_ms", std::to_string(p99));
    EXPECT_EQ(failed, 0) << "no ordinary call is lost";
    EXPECT_LT(p99, 1000) << "nobody waits for the crowd";
    EXPECT_GT(crowd.Opened(), 2000u) << "beyond its cap, an address was refused, and came back";
}

TEST(HttpServer, ASilentServerFailsTheCallInTimeAndNeverBlocksAFrame) {
    Socket silent;
    const std::string url = silent.Listen();
    // The long timeout keeps the request pending throughout the loop. If Receive waited for an
    // answer there, the test would hang.
    HttpTransport patient({.url = url, .timeout = 10min});
    patient.Send(0, {"/api/CheckHealth"});
    for (int frame = 0; frame < 100; ++frame) EXPECT_TRUE(patient.Receive(/*all=*/false).empty());
    // A second client with a short timeout shows the other half: the call fails by itself though
    // the server stays silent.
    EXPECT_EQ(Health({.url = url, .timeout = 100ms}), ServiceCode::ConnectionError);
}

TEST(HttpServer, TheClientVerifiesTheCertificate) {
    TestCloud cloud;
    const Path certificate = cloud.folder / "certificate.pem";
    const Path key = cloud.folder / "key.pem";
    // The certificate signs itself and names only the address 127.0.0.1. A client must therefore
    // be given it in order to trust it, and even then "localhost" does not match.
    const std::string make = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        certificate.string(), key.string());
    ASSERT_EQ(std::system(make.c_str()), 0);
    // The settings take the text of the certificate and the key, not their paths.
    const HttpServer https(cloud.service, {.certificate = *ReadFile(certificate), .key = *ReadFile(key)});

    EXPECT_EQ(Health({https.Url(), certificate}), ServiceCode::None);
    EXPECT_EQ(Health({https.Url()}), ServiceCode::ConnectionError) << "nobody vouches for it";
    EXPECT_EQ(Health({fmt::format("https://localhost:{}", https.Port()), certificate}), ServiceCode::ConnectionError)
        << "it is for another name";

    // The client is told to allow the old versions, so that only the server can refuse them.
    const struct {
        const char* version;
        bool served;
    } versions[] = {{"-tls1", false}, {"-tls1_1", false}, {"-tls1_2", true}, {"-tls1_3", true}};
    for (const auto& [version, served] : versions) {
        SCOPED_TRACE(version);
        // The empty input makes the command end right after the handshake, so its exit status
        // tells whether the handshake succeeded.
        const std::string handshake = fmt::format(
            "openssl s_client -connect 127.0.0.1:{} {} -cipher DEFAULT@SECLEVEL=0 </dev/null >/dev/null 2>&1",
            https.Port(), version);
        EXPECT_EQ(std::system(handshake.c_str()) == 0, served);
    }
}

TEST(ServerProgram, ServesMakesAnOperatorAndStopsCleanly) {
    const TemporaryFolder data;
    // The shell prints its own process id, and exec then puts the server in its place under the
    // same id, so the number is the one to signal. Port 0 lets the system choose, which is why the
    // address has to be read from the output.
    const std::string command = fmt::format("echo $$; exec '{}' --data-dir '{}' --listen 127.0.0.1:0 2>&1",
                                            (ProgramFolder() / "vosqueth-server").string(), data.Get().string());
    FILE* output = popen(command.c_str(), "r");
    int process = 0;
    char url[100] = {};
    // Reads the id, skips everything before the first "h" and takes the address from there. The
    // server must therefore print no other "h" before its address. The skipped text does not
    // count, hence 2.
    ASSERT_EQ(fscanf(output, "%d %*[^h]%99s", &process, url), 2);

    TestPlayer ann = Remote({url});
    const auto login =
        ann.Call(ServiceCalls::LoginWithProvider, ProviderLoginRequest{{IdentityProvider::Custom, "ann"}, true});
    ann.ticket = login->Ticket;
    // Runs the program a second time on the same data folder while the server is still up.
    const auto manage = [&](const char* option, const std::string& player) {
        return RunProgram("vosqueth-server", {"--data-dir", data.Get(), option, player}).exitCode;
    };
    const auto operate = [&] { return ann.Call(ServerFunctions::RevokeAllBansProfileMethod).Code(); };
    EXPECT_EQ(operate(), ServiceCode::NotAuthorized);
    EXPECT_EQ(manage("--make-operator", "nobody"), 1);
    EXPECT_EQ(manage("--make-operator", login->ProfileID), 0);
    // The ticket is the same as before, so the running server must notice the new right without a
    // restart or another login.
    EXPECT_EQ(operate(), ServiceCode::None);
    EXPECT_EQ(manage("--revoke-operator", login->ProfileID), 0);
    EXPECT_EQ(operate(), ServiceCode::NotAuthorized);

    kill(process, SIGTERM);
    // Waits for the process to end. The status is 0 only if it exits by itself with 0; death by
    // the signal would give another value.
    EXPECT_EQ(pclose(output), 0);
}

/// How many pools the allocator of a process has beside its first. Each is a reservation of 64 MiB at a multiple of
/// that size: the start that it uses readable and writable, the rest inaccessible.
int AllocatorPools(int process) {
    constexpr uintptr_t kPoolSize = 64 << 20;
    std::ifstream maps(fmt::format("/proc/{}/maps", process));
    int pools = 0;
    // Carried from line to line: the kernel lists mappings by ascending address, so the rest of a
    // pool follows its start.
    uintptr_t poolStart = 0;
    for (std::string line; std::getline(maps, line);) {
        uintptr_t start = 0, end = 0;
        char access[5] = {};
        if (sscanf(line.c_str(), "%lx-%lx %4s", &start, &end, access) != 3) continue;
        // A pool shows as two mappings. For example, 7f0000000000-7f0000021000 rw-p sets the
        // start, and 7f0000021000-7f0004000000 ---p ends exactly 64 MiB after it and counts as one
        // pool. An aligned mapping without such a rest is not counted.
        if (start % kPoolSize == 0 && std::string_view(access) == "rw-p")
            poolStart = start;
        else if (poolStart && start != poolStart && end == poolStart + kPoolSize && std::string_view(access) == "---p")
            ++pools;
    }
    return pools;
}

TEST(ServerProgram, ManyThreadsShareAFewPoolsOfMemoryPerCore) {
    cpu_set_t mine;
    ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
    // Up to two cores out of those that this test may use itself, so taskset never asks for a
    // forbidden one.
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE && cores.size() < 2; ++core)
        if (CPU_ISSET(core, &mine)) cores.push_back(core);
    const TemporaryFolder data;
    // Here exec starts taskset, which replaces itself with the server in turn, so the printed id
    // still holds.
    const std::string command =
        fmt::format("echo $$; exec taskset -c {} '{}' --data-dir '{}' --listen 127.0.0.1:0 2>&1", fmt::join(cores, ","),
                    (ProgramFolder() / "vosqueth-server").string(), data.Get().string());
    FILE* output = popen(command.c_str(), "r");
    int process = 0;
    char url[100] = {};
    ASSERT_EQ(fscanf(output, "%d %*[^h]%99s", &process, url), 2);
    {
        // Enough callers at once that many of the server's threads take a call.
        std::vector<std::jthread> callers;
        for (int caller = 0; caller < 48; ++caller)
            callers.emplace_back([&] {
                for (int call = 0; call < 5; ++call) EXPECT_EQ(Health({url}), ServiceCode::None);
            });
    }
    // With two cores the limit is fewer than 8 pools. It has to be read before the signal, as the
    // process's maps vanish with it.
    EXPECT_LT(AllocatorPools(process), 4 * int(cores.size())) << "beside the first pool";
    kill(process, SIGTERM);
    EXPECT_EQ(pclose(output), 0);
}

}  // namespace
}  // namespace vq::server
