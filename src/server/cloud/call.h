#pragma once

#include "server/cloud/database.h"
#include "server/cloud/dice.h"
#include "server/cloud/features.h"
#include "server/cloud/refusal.h"

namespace vq::server {

/// All that a server function has to work with. It lasts for one transaction.
struct Call {
    Database& db;
    const Features& features;
    Dice& dice;
    const Date now;

    std::string caller;   ///< The ticket's owner. Empty before login, and when the host itself acts.
    std::string profile;  ///< Whom the call is about: the body's `ProfileID`, or else the caller. It exists.
    bool isOperator = false;
    std::string_view function = "host";  ///< The name of what was called, for the ledger.
    std::string id;                      ///< One for each request, the same in each of its steps.
    bool writable = true;                ///< False on a reader's connection.
    std::string address;  ///< The caller's network address; empty when the game itself or the host calls.
    std::string ticket;   ///< The one that the call came with, once it has been found good.

    /// What a feature loaded or provided at the start.
    template <class T>
    const T& Get() const {
        return features.Get<T>();
    }

    /// Whether the caller may see and change what is private to `owner`.
    bool ActsFor(std::string_view owner) const { return isOperator || owner == caller; }
    void RequireSelf(std::string_view owner) const;

    /// For a function registered with `Features::ReadUnlessWriting`: a read that finds it must write after all calls
    /// this before it does, and the call starts again on the writer.
    void RequireWriter() const;

    /// The same transaction, on the server's own authority, about another profile.
    Call For(std::string other) const {
        return {db, features, dice, now, caller, std::move(other), true, function, id, writable};
    }
};

/// What `Call::RequireWriter` throws on a reader's connection.
struct WriterNeeded {};

/// A new id that nobody can guess, for a profile, an item instance or the like: 16 hexadecimal digits.
std::string NewId();

}  // namespace vq::server
