#pragma once

#include "base/fields.h"

namespace vq {

enum class QuobEntityType { PLAYER, CHARACTER, CLAN, CUSTOM_ENTITY };
enum class ModifyMethod { ADD, UPDATE };

/// Base of the body of every server function.
struct FunctionBaseRequest {
    /// Whom the call is about; empty for the caller. It proves nothing: the server knows the caller by the ticket.
    std::string ProfileID;
    RECORD(FunctionBaseRequest, ProfileID);
};

struct FunctionIDRequest : FunctionBaseRequest {
    std::string ID;
    RECORD(FunctionIDRequest, ID);
};

struct FunctionKeyRequest : FunctionBaseRequest {
    std::string Key;
    RECORD(FunctionKeyRequest, Key);
};

struct FunctionKeysRequest : FunctionBaseRequest {
    std::vector<std::string> Keys;
    RECORD(FunctionKeysRequest, Keys);
};

struct FunctionKeyPairRequest : FunctionBaseRequest {
    std::string Key;
    std::string Value;
    RECORD(FunctionKeyPairRequest, Key, Value);
};

struct FunctionDictionaryRequest : FunctionBaseRequest {
    TextMap<std::string> Dictionary;
    RECORD(FunctionDictionaryRequest, Dictionary);
};

}  // namespace vq
