/*
 * Maps the two title data queries, for everything or for one key, onto server calls, and leaves
 * the stored values for its callers to decode.
 */
#pragma once

#include "game/backend/core/fab_executer.h"
#include "protocol/title_data.h"

namespace vq {

class FabTitleData : public FabExecuter {
public:
    void GetAllTitleData(Reply<FunctionGetAllTitleDataResult> reply) {
        Execute(ServerFunctions::GetAllTitleDataMethod, FunctionBaseRequest{}, reply);
    }
    void GetTitleDataByKey(std::string key, Reply<FunctionTitleDataByKeyResult> reply) {
        Execute(ServerFunctions::GetTitleDataByKeyMethod, FunctionKeyRequest{{}, key}, reply);
    }
};
using IFabTitle = FabTitleData;

}  // namespace vq
