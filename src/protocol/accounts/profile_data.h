/*
 * Reads and writes the free-form values of profiles. A read takes keys and answers with records
 * that hold time and permission beside the value; writes get an empty result.
 */
#pragma once

#include "base/fields.h"
#include "protocol/server_call.h"

namespace vq {

enum class UserDataPermission { Private, Public };

/// One of the free-form values that a profile keeps.
struct UserDataRecord {
    std::string Value;
    Date LastUpdated;
    // Value-initialised to `Private`, so a record is public only when something sets it so.
    UserDataPermission Permission{};
    RECORD(UserDataRecord, Value, LastUpdated, Permission);
};

struct GetUserDataResult {
    TextMap<UserDataRecord> Data;
    RECORD(GetUserDataResult, Data);
};

}  // namespace vq

namespace vq::ServerFunctions {

inline constexpr ServerCall<FunctionKeysRequest, GetUserDataResult> GetProfilesDataMethod{"GetProfilesData"};
inline constexpr ServerCall<FunctionKeyPairRequest, FunctionEmptyResult> SetProfilesDataMethod{"SetProfilesData"};
inline constexpr ServerCall<FunctionDictionaryRequest, FunctionEmptyResult> SetProfilesMultiplyDataMethod{
    "SetProfilesMultiplyData"};

}  // namespace vq::ServerFunctions
