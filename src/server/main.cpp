#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "base/log.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/cloud_service.h"
#include "server/cloud/community/chats.h"
#include "server/cloud/community/demo.h"
#include "server/cloud/http_server.h"
#include "server/relay/cloud_relay.h"

namespace vq::server {
namespace {

struct Options {
    std::string dataFolder = DefaultDataFolder() / "server";
    std::string titleFolder;
    std::string listen = "127.0.0.1:7450";
    uint16_t relayPort = 0;
    std::string certificate;
    std::string key;
    std::string makeOperator;
    std::string revokeOperator;
    std::string makeModerator;
    bool demo = false;
};

std::string ReadPem(const Path& file) {
    const std::string text = ReadFile(file).value_or("");
    if (text.empty()) throw InputError("cannot read {}", file.string());
    return text;
}

HttpServer::Settings HttpSettings(const Options& options) {
    const size_t colon = options.listen.rfind(':');
    const auto port = ParseNumber<uint16_t>(std::string_view(options.listen).substr(colon + 1));
    if (colon == std::string::npos || !port) throw InputError("--listen takes HOST:PORT, not '{}'", options.listen);
    HttpServer::Settings settings{.host = options.listen.substr(0, colon), .port = *port};
    std::erase_if(settings.host, [](char symbol) { return symbol == '[' || symbol == ']'; });
    if (!options.certificate.empty()) {
        settings.certificate = ReadPem(options.certificate);
        settings.key = ReadPem(options.key);
    }
    return settings;
}

void Run(const Options& options) {
    // Blocked before any thread starts, these signals reach only the wait below.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // Each connection is a file, and the service takes thousands of them; a system's default soft limit is lower.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    const Path title = options.titleFolder.empty() ? ContentFolder() / "title" : Path(options.titleFolder);
    CloudService service({.dataFolder = options.dataFolder, .titleFolder = title});

    if (const std::string player = options.makeOperator + options.revokeOperator; !player.empty()) {
        const bool isOperator = !options.makeOperator.empty();
        service.Administer([&](Call& call) { SetOperator(call, player, isOperator); });
        return Log::Info("{} is {} operator", player, isOperator ? "now an" : "no longer an");
    }
    if (!options.makeModerator.empty()) {
        service.Administer([&](Call& call) { SetChatModerator(call, options.makeModerator, true); });
        return Log::Info("{} is now a moderator of the chats", options.makeModerator);
    }
    if (options.demo) service.Administer(SeedDemo);

    const HttpServer::Settings settings = HttpSettings(options);
    const HttpServer http(service, settings);
    const std::unique_ptr<Relay> relay = StartRelay(service, settings.host, options.relayPort);
    Log::Info("Rooms on UDP port {}", relay->Port());
    Log::Info("Listening on {}", http.Url());
    int received = 0;
    sigwait(&stop, &received);
    Log::Info("Stopping");
}

}  // namespace
}  // namespace vq::server

int main(int count, char** arguments) {
    // A few hundred threads allocate and free answers all the time. By default the allocator hands the top of each
    // thread's heap back to the system as soon as it is free, and a process-wide flush of every core's address cache
    // follows each time; kept, it is taken again by the next call.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    // By default each of those threads gets a pool of its own, up to eight a core, and each pool keeps for good the
    // most that its threads held at once: only the main pool is ever trimmed below the threshold above, and its free
    // top alone. Over a hundred pools of about half a MiB each, rising as the answers grow with the database, were a
    // third of the server's memory. Four pools for each core that the server may run on bound that; with one, the
    // threads waited on the pools' locks, and a crowd's slowest calls took a third longer.
    constexpr int kPoolsPerCore = 4;
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        mallopt(M_ARENA_MAX, kPoolsPerCore * std::max(1, CPU_COUNT(&cores)));

    vq::server::Options options;
    CLI::App program("The Vosqueth server, for playing together");
    program.add_option("--data-dir", options.dataFolder, "Where the database and the mail outbox are kept");
    program.add_option("--title-dir", options.titleFolder, "The title's data, in place of content/title");
    program.add_option("--listen", options.listen, "HOST:PORT; port 0 takes any free one")->capture_default_str();
    program.add_option("--relay-port", options.relayPort, "The rooms' UDP port; 0 takes any free one");
    auto* certificate = program.add_option("--certificate", options.certificate, "A PEM file; switches HTTPS on");
    certificate->needs(program.add_option("--key", options.key, "The certificate's key")->needs(certificate));
    auto* make = program.add_option("--make-operator", options.makeOperator,
                                    "Gives a player (id or display name) the operator right, and exits");
    program.add_option("--revoke-operator", options.revokeOperator, "Takes that right away, and exits")->excludes(make);
    program.add_option("--make-moderator", options.makeModerator,
                       "Lets a player (id or display name) delete any chat message and ban, and exits");
    program.add_flag("--demo", options.demo, "Seeds a new database with the demo riders and their chat");
    CLI11_PARSE(program, count, arguments);

    try {
        vq::server::Run(options);
    } catch (const std::exception& error) {
        vq::Log::Error("{}", error.what());
        return 1;
    }
}
