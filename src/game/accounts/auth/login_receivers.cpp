#include "game/accounts/auth/login_receivers.h"

#include <map>
#include <vector>

namespace vq {
namespace {

std::map<LoginReceivers::Step, std::vector<LoginReceivers::Receiver>>& Receivers() {
    static std::map<LoginReceivers::Step, std::vector<LoginReceivers::Receiver>> receivers;
    return receivers;
}

}  // namespace

void LoginReceivers::Add(Step step, Receiver receiver) {
    Receivers()[step].push_back(receiver);
}

void LoginReceivers::Run(Step step, const QuobLoginResult& result, const FunctionPostLoginResult& payload) {
    for (const Receiver receiver : Receivers()[step]) receiver(result, payload);
}

}  // namespace vq
