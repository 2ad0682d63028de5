#pragma once

#include "base/fields.h"
#include "protocol/error_code.h"

namespace vq {

/// Why the cloud service refused a call, or why the call never got there. The numbers travel on the wire.
enum class ServiceCode {
    None = 0,
    UnknownError = 1,
    ConnectionError = 2,
    UndecodableAnswer = 3,
    ServiceUnavailable = 4,  ///< It could not store the call. Nothing changed.
    UnknownCall = 5,
    InvalidParams = 6,
    NotAuthorized = 7,
    TooManyAttempts = 8,
    AccountNotFound = 10,
    AccountBanned = 11,
    InvalidCredentials = 12,
    EmailNotAvailable = 13,
    UsernameNotAvailable = 14,
    InvalidDisplayName = 15,
    ProviderNotConfigured = 16,
    AlreadyLinked = 17,    ///< The player has another identity of that provider.
    IdentityClaimed = 18,  ///< The identity is another player's.
    NotLinked = 19,
    WrongPrice = 20,
    AlreadyOwned = 21,  ///< The item is one of a kind, and the player has it.
    QueueNotFound = 22,
    TicketNotFound = 23,
    ItemNotFound = 1047,
    NameNotAvailable = 1058,
    InsufficientFunds = 1059,
    ExecutionError = 1210,
    InvalidAuthToken = 1326,
};

/// The answer to a call that the service did not carry out.
struct ServiceError {
    ServiceCode Code = ServiceCode::UnknownError;
    std::string Message;
    RECORD(ServiceError, Code, Message);
};

/// A server function crashed.
struct ExecutionError {
    std::string Message;
    RECORD(ExecutionError, Message);
};

/// Any failure on the way to the server and back, as callers see it. A value; never thrown.
struct QuobError {
    ServiceCode FabCode = ServiceCode::None;
    ErrorCode QuobCode = ErrorCode::UNKNOWN;
    std::string Message;  ///< For the player.
    RECORD(QuobError, FabCode, QuobCode, Message);

    /// An error without a message is no error, whatever its codes.
    bool Exist() const { return !Message.empty(); }

    static QuobError FromTemplate(const ServiceError& error) { return {error.Code, {}, error.Message}; }
    static QuobError FromTemplate(const ExecutionError& error) {
        return {ServiceCode::ExecutionError, {}, error.Message};
    }

    static QuobError CredentialNotFound() { return {ServiceCode::InvalidAuthToken, {}, "Credential Not Found"}; }
    static QuobError RecipeNotFoundError() {
        return {ServiceCode::UnknownError, ErrorCode::RECIPE_NOT_FOUND, "Recipe not found"};
    }
    static QuobError UpgradeNotFoundError() {
        return {ServiceCode::UnknownError, ErrorCode::ITEM_NOT_UPGRADABLE, "Upgrate data for this item not found"};
    }
};

}  // namespace vq
