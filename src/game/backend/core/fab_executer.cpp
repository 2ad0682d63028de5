/*
 * Sends a gateway's request through the current cloud client and decodes the answer into the
 * caller's body before done runs, so that call errors and unreadable bodies arrive there alike.
 */
#include "game/backend/core/fab_executer.h"

#include "services/cloud/cloud_client.h"

namespace vq {
namespace {

std::optional<QuobError> ReadBody(const CloudAnswer& answer, const Type& type, void* body) {
    if (answer.error) return answer.error;
    try {
        Reader(Reader::Rules::Lenient).Read(type, body, answer.body);
        return std::nullopt;
    } catch (const InputError& reason) {
        return FunctionUtils::Undecodable(reason);
    }
}

}  // namespace

void FabExecuter::Send(const std::optional<std::string>& ticket, Endpoint endpoint, const Json& request,
                       const Type& bodyType, void* body, Lifetime owner,
                       std::function<void(const std::optional<QuobError>&)> done) {
    // The type is held by reference and must outlive the call. The body is a bare pointer, valid
    // as long as the copied done keeps its owner.
    const CloudClient::Completion finish(
        owner, [=, &bodyType](const CloudAnswer& answer) { done(ReadBody(answer, bodyType, body)); });
    CloudClient& client = CloudClient::Current();
    ticket ? client.SendAs(*ticket, endpoint, request, finish) : client.Send(endpoint, request, finish);
}

}  // namespace vq
