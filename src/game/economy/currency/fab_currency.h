/*
 * Maps the currency calls to server functions, each with its own request type and a typed reply.
 * It holds no state; caching and events are left to its caller.
 */
#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/economy/catalog.h"
#include "protocol/economy/currency.h"

namespace vq {

class FabCurrency : public FabExecuter {
public:
    /// These two add and subtract a currency.
    void AddProfileCurrerncy(std::string profileID, std::string code, int amount,
                             Reply<FunctionChangeCurrencyResult> reply) {
        Execute(ServerFunctions::AddProfileCurrencyMethod, FunctionChangeCurrencyRequest{{profileID}, code, amount},
                reply);
    }
    // The amount is sent as given, just as when adding; only the server method sets the direction,
    // so pass what is to be taken off, not its negative.
    void SubtractProfileCurrerncy(std::string profileID, std::string code, int amount,
                                  Reply<FunctionChangeCurrencyResult> reply) {
        Execute(ServerFunctions::SubtractProfileCurrencyMethod,
                FunctionChangeCurrencyRequest{{profileID}, code, amount}, reply);
    }
    void GetProfileCurrencies(std::string profileID, Reply<FunctionCurrenciesResult> reply) {
        Execute(ServerFunctions::GetProfileCurrencyMethod, FunctionBaseRequest{profileID}, reply);
    }
    // Packs belong to the catalogue and not to a player, so the profile part of the request is
    // left empty.
    void GetCurrenciesPacks(std::string tag, Reply<FunctionCatalogItemsResult> reply) {
        Execute(ServerFunctions::GetCurrenciesPackMethod, FunctionKeyRequest{{}, tag}, reply);
    }
    void GrantCurrencyPack(std::string profileID, std::string packID, Reply<FunctionGrantCurrencyPackResult> reply) {
        Execute(ServerFunctions::GrantCurrencyPackMethod, FunctionGrantItemRequest{{profileID}, packID}, reply);
    }
};

using IFabCurrency = FabCurrency;

}  // namespace vq
