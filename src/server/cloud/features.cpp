/*
 * Loads the title's YAML documents at construction, then keeps the server functions and shared
 * objects that features register. Functions are keyed by the path that Endpoint derives, on adding
 * as on later changes by name, so opening or altering a function has to follow its registration.
 */
#include "server/cloud/features.h"

#include <set>

#include "base/error.h"
#include "base/yaml.h"

namespace vq::server {

Features::Features(const Path& titleFolder, Path dataFolder) : dataFolder_(std::move(dataFolder)) {
    // The set sorts the paths, since a directory walk promises no order. When two files hold the
    // same key, the one that sorts later is the one reported.
    std::set<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(titleFolder)) {
        if (entry.path().extension() == ".yaml") files.insert(entry.path());
    }
    for (const Path& file : files) {
        Json documents = ReadYamlFile(file);
        for (auto& [key, document] : documents.AsMap()) {
            if (documents_.Contains(key)) document.Fail(fmt::format("the title has '{}' already", key));
            documents_.Append(key) = std::move(document);
        }
    }
}

const Json& Features::RawDocument(std::string_view key) const {
    const Json* document = documents_.Find(key);
    if (!document) throw InputError("no file of the title holds the document '{}'", key);
    return *document;
}

void Features::OpenToPlayers(std::string_view function) {
    const auto found = functions_.find(Endpoint(function).Path());
    if (found == functions_.end()) throw InputError("the title opens '{}' to players, but it is no function", function);
    // Anyone and Player are already wider than Owner and stay as they are, so opening a function
    // twice changes nothing.
    if (found->second.right == Right::Operator) found->second.right = Right::Owner;
}

void Features::RunEveryTime(Endpoint endpoint) {
    const auto found = functions_.find(endpoint.Path());
    VQ_ASSERT(found != functions_.end() && "only a function that was added");
    found->second.answeredOnce = false;
}

const Features::Function* Features::Find(std::string_view path) const {
    const auto found = functions_.find(path);
    return found == functions_.end() ? nullptr : &found->second;
}

void Features::Add(Function function) {
    VQ_ASSERT(!(function.write && function.right == Right::Player) && "a write may not name another player");
    // Taken before the function is moved into the map, which would leave its endpoint moved from.
    const std::string path = function.endpoint.Path();
    VQ_ASSERT(functions_.emplace(path, std::move(function)).second && "a function is added once");
}

const void* Features::Provided(std::type_index type) const {
    const auto found = provided_.find(type);
    VQ_ASSERT(found != provided_.end() && "no feature has provided this");
    // Get casts this back to T, which holds because Emplace files a T under its own type.
    return found->second.get();
}

}  // namespace vq::server
