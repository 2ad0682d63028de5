#pragma once

#include "protocol/custom_data.h"
#include "protocol/server_call.h"

namespace vq {

/// One entry of the game-wide configuration that players may read. It is stored and sent inside the envelope.
struct QuobTitleData : ICustomData {
    std::string DataKey;
    RECORD(QuobTitleData, DataKey);
};

struct FunctionGetAllTitleDataResult {
    TextMap<std::string> Data;
    RECORD(FunctionGetAllTitleDataResult, Data);
};

struct FunctionTitleDataByKeyResult {
    std::string Key;
    std::string RawData;
    RECORD(FunctionTitleDataByKeyResult, Key, RawData);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionBaseRequest, FunctionGetAllTitleDataResult> GetAllTitleDataMethod{
    "GetAllTitleData"};
inline constexpr ServerCall<FunctionKeyRequest, FunctionTitleDataByKeyResult> GetTitleDataByKeyMethod{
    "GetTitleDataByKey"};

}  // namespace vq::ServerFunctions
