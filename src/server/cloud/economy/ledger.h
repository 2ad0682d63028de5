#pragma once

#include "server/cloud/call.h"

namespace vq::server {

/// The book of every change of a balance and every coming and going of an item instance, written in the transaction
/// of the change: whose, what, by how much, and which function in which call. A player's rows go with their account.
/// The stored balances and instances are what its rows add up to, which `CheckLedger` shows.
namespace Ledger {

/// `owner`'s balance of `code` changed by `change`.
void Currency(Call& call, std::string_view owner, std::string_view code, int64_t change);
/// Instance `instance` of `item` came to `owner` (+1) or left them (-1).
void Instance(Call& call, std::string_view owner, int64_t instance, std::string_view item, int change);

}  // namespace Ledger

/// What the book and the stored state disagree on, a line each: a balance that is not the sum of its rows, an
/// instance that the rows give no owner, or two, or another than the one that holds it. Empty when all agree.
std::vector<std::string> CheckLedger(Database& db);

}  // namespace vq::server
