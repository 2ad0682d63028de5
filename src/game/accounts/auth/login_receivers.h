#pragma once

#include "protocol/accounts/post_login.h"

namespace vq {

struct QuobLoginResult;

/// What a login hands to the features above the accounts: each registers for its step when its types are, and the
/// login runs the steps in this order, and the receivers of a step in the order in which they registered.
class LoginReceivers {
public:
    enum class Step {
        Bind,      ///< The modules that follow the login are made, after the profile's: currency, items, inventory.
        MetaData,  ///< The catalogue's recipes, upgrades and lootboxes.
        Clan,      ///< The player's clan, after the profile has taken it.
        Chat,      ///< The player's chat rights.
    };
    using Receiver = void (*)(const QuobLoginResult& result, const FunctionPostLoginResult& payload);

    static void Add(Step step, Receiver receiver);
    static void Run(Step step, const QuobLoginResult& result, const FunctionPostLoginResult& payload);
};

}  // namespace vq
