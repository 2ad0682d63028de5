#pragma once

#include <map>
#include <set>

#include "base/json.h"
#include "services/cloud/cloud_transport.h"

namespace vq {

/// Stands in front of the game's transport, and lets a test see what the game sends and change what a server function
/// answers before the game reads it, as a server of another version might have answered. Install it with `Install`.
class RewritingTransport : public CloudTransport {
public:
    /// Changes the content of a function's envelope.
    using Rewrite = std::function<void(Json& payload)>;

    /// Between the game's client and its line; it lives as long as the client does.
    static RewritingTransport& Install();

    /// The next answers to that function, by name, are changed so. Another rewrite of the same name replaces it.
    void Answer(std::string_view function, Rewrite rewrite) { rewrites_[FunctionPath(function)] = std::move(rewrite); }
    /// The next answers to that function fail as the service's would.
    void Fail(std::string_view function) { failing_.insert(FunctionPath(function)); }
    void Heal(std::string_view function) { failing_.erase(FunctionPath(function)); }

    /// Called as each call is sent, with its function's name.
    std::function<void(std::string_view function)> onSend;
    /// The bodies sent to that function so far.
    std::vector<Json> Sent(std::string_view function) const;

    void Send(int id, CloudRequest request) override;
    std::vector<Arrival> Receive(bool all) override;

private:
    explicit RewritingTransport(std::unique_ptr<CloudTransport> line) : line_(std::move(line)) {}
    static std::string FunctionPath(std::string_view function) { return "/api/" + std::string(function); }

    std::unique_ptr<CloudTransport> line_;
    std::map<std::string, Rewrite> rewrites_;
    std::set<std::string> failing_;
    std::map<int, std::string> paths_;
    std::map<std::string, std::vector<Json>> sent_;
};

}  // namespace vq
