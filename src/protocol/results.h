#pragma once

#include "protocol/errors.h"

namespace vq {

/// What an envelope holds when a rule refused. Results otherwise stand at its top level, and only one function uses
/// `Result`.
template <class T>
struct ExecuteResult {
    std::optional<QuobError> Error;
    T Result{};
    RECORD(ExecuteResult, Error, Result);
};
using BaseErrorResult = ExecuteResult<Json>;

struct FunctionEmptyResult {
    RECORD(FunctionEmptyResult);
};

struct FunctionBadgeResult {
    int Count = 0;
    RECORD(FunctionBadgeResult, Count);
};

struct FunctionBoolResult {
    bool Value = false;
    RECORD(FunctionBoolResult, Value);
};

struct FunctionIntResult {
    int Value = 0;
    RECORD(FunctionIntResult, Value);
};

struct FunctionGroupIDResult {
    std::string GroupID;
    RECORD(FunctionGroupIDResult, GroupID);
};

struct IDListContainer {
    std::vector<std::string> IDs;
    RECORD(IDListContainer, IDs);
};

}  // namespace vq
