#pragma once

#include "base/fields.h"

namespace vq {

enum class UserDataPermission { Private, Public };

/// One of the free-form values that a profile keeps.
struct UserDataRecord {
    std::string Value;
    Date LastUpdated;
    UserDataPermission Permission{};
    RECORD(UserDataRecord, Value, LastUpdated, Permission);
};

struct GetUserDataResult {
    TextMap<UserDataRecord> Data;
    RECORD(GetUserDataResult, Data);
};

}  // namespace vq
