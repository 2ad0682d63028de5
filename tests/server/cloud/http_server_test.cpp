#include "server/cloud/http_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>

#include "protocol/accounts/account.h"
#include "protocol/accounts/bans.h"
#include "protocol/accounts/login.h"
#include "services/cloud/http_transport.h"
#include "support/process.h"
#include "support/test_cloud.h"

namespace vq::server {
namespace {

using namespace std::chrono_literals;

/// Somebody who calls through the game's own transport.
TestPlayer Remote(HttpTransport::Settings settings) {
    return {[transport = std::make_shared<HttpTransport>(std::move(settings))](const CloudRequest& request) {
        transport->Send(0, request);
        return transport->Receive(/*all=*/true).at(0).response;
    }};
}

ServiceCode Health(HttpTransport::Settings settings) {
    return Remote(std::move(settings)).Call(ServerFunctions::CheckHealthMethod).Code();
}

/// A bare socket on this machine, to misbehave with.
class Socket {
public:
    ~Socket() { close(descriptor_); }

    void Say(uint16_t port, std::string_view bytes) {
        address_.sin_port = htons(port);
        ASSERT_EQ(connect(descriptor_, Address(), sizeof address_), 0);
        ASSERT_EQ(write(descriptor_, bytes.data(), bytes.size()), std::ssize(bytes));
    }
    /// Blocks until the other end has closed.
    void AwaitHangUp() {
        for (char byte; read(descriptor_, &byte, 1) > 0;) continue;
    }
    /// The same, while sending a byte often enough never to seem silent.
    void TrickleUntilHangUp() {
        pollfd closed{descriptor_, POLLRDHUP};
        while (poll(&closed, 1, 200) == 0) send(descriptor_, "x", 1, MSG_NOSIGNAL);
    }
    /// Takes connections, and never answers.
    std::string Listen() {
        socklen_t size = sizeof address_;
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
    const HttpServer http(cloud.service, {.patience = 1s});
    const char* const openings[] = {
        "", "POST /api/Che", "POST /api/CheckHealth HTTP/1.1\r\nHost: x\r\nContent-Length: 99\r\n\r\n{",
        "\x16\x03\x01 nonsense\r\n\r\n", "GET /api/CheckHealth HTTP/1.1\r\nHost: x\r\n\r\n"};
    Socket sockets[std::size(openings)];
    for (size_t i = 0; i < std::size(openings); ++i) sockets[i].Say(http.Port(), openings[i]);
    Socket trickler;
    trickler.Say(http.Port(), "POST /api/");
    EXPECT_EQ(Health({http.Url()}), ServiceCode::None);
    trickler.TrickleUntilHangUp();
    for (Socket& socket : sockets) socket.AwaitHangUp();

    const auto oversized =
        Remote({http.Url()})
            .CallWith(ServerFunctions::CheckHealthMethod, Json::Map{{"Key", std::string(900'000, 'x')}});
    EXPECT_EQ(oversized.Code(), ServiceCode::InvalidParams);
    EXPECT_EQ(Health({http.Url()}), ServiceCode::None);
}

TEST(HttpServer, ASilentServerFailsTheCallInTimeAndNeverBlocksAFrame) {
    Socket silent;
    const std::string url = silent.Listen();
    HttpTransport patient({.url = url, .timeout = 10min});
    patient.Send(0, {"/api/CheckHealth"});
    for (int frame = 0; frame < 100; ++frame) EXPECT_TRUE(patient.Receive(/*all=*/false).empty());
    EXPECT_EQ(Health({.url = url, .timeout = 100ms}), ServiceCode::ConnectionError);
}

TEST(HttpServer, TheClientVerifiesTheCertificate) {
    TestCloud cloud;
    const Path certificate = cloud.folder / "certificate.pem";
    const Path key = cloud.folder / "key.pem";
    const std::string make = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        certificate.string(), key.string());
    ASSERT_EQ(std::system(make.c_str()), 0);
    const HttpServer https(cloud.service, {.certificate = *ReadFile(certificate), .key = *ReadFile(key)});

    EXPECT_EQ(Health({https.Url(), certificate}), ServiceCode::None);
    EXPECT_EQ(Health({https.Url()}), ServiceCode::ConnectionError) << "nobody vouches for it";
    EXPECT_EQ(Health({fmt::format("https://localhost:{}", https.Port()), certificate}), ServiceCode::ConnectionError)
        << "it is for another name";
}

TEST(ServerProgram, ServesMakesAnOperatorAndStopsCleanly) {
    const TemporaryFolder data;
    const std::string command = fmt::format("echo $$; exec '{}' --data-dir '{}' --listen 127.0.0.1:0 2>&1",
                                            (ProgramFolder() / "vosqueth-server").string(), data.Get().string());
    FILE* output = popen(command.c_str(), "r");
    int process = 0;
    char url[100] = {};
    ASSERT_EQ(fscanf(output, "%d %*[^h]%99s", &process, url), 2);

    TestPlayer ann = Remote({url});
    const auto login =
        ann.Call(ServiceCalls::LoginWithProvider, ProviderLoginRequest{{IdentityProvider::Custom, "ann"}, true});
    ann.ticket = login->Ticket;
    const auto manage = [&](const char* option, const std::string& player) {
        return RunProgram("vosqueth-server", {"--data-dir", data.Get(), option, player}).exitCode;
    };
    const auto operate = [&] { return ann.Call(ServerFunctions::RevokeAllBansProfileMethod).Code(); };
    EXPECT_EQ(operate(), ServiceCode::NotAuthorized);
    EXPECT_EQ(manage("--make-operator", "nobody"), 1);
    EXPECT_EQ(manage("--make-operator", login->ProfileID), 0);
    EXPECT_EQ(operate(), ServiceCode::None);
    EXPECT_EQ(manage("--revoke-operator", login->ProfileID), 0);
    EXPECT_EQ(operate(), ServiceCode::NotAuthorized);

    kill(process, SIGTERM);
    EXPECT_EQ(pclose(output), 0);
}

}  // namespace
}  // namespace vq::server
