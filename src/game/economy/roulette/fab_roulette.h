/*
 * Sends the roulette's table and spin calls to the server, each with just the profile id as its
 * request, and passes the answer to the caller's reply.
 */
#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/economy/roulette.h"

namespace vq {

class FabRoulette : public FabExecuter {
public:
    void GetRouletteTable(std::string profileID, Reply<RouletteTable> reply) {
        Execute(ServerFunctions::GetRouletteTableMethod, FunctionBaseRequest{profileID}, reply);
    }
    void SpinRoulette(std::string profileID, Reply<FunctionSpinRouletteResult> reply) {
        Execute(ServerFunctions::SpinRouletteMethod, FunctionBaseRequest{profileID}, reply);
    }
};

using IFabRoulette = FabRoulette;

}  // namespace vq
