/*
 * Issues the tickets that players sign in with, and turns them back into callers. The player holds
 * the random text, while the table holds its fingerprint, its owner and its expiry, so each lookup
 * or deletion by ticket goes through `Fingerprint`.
 */
#include "server/cloud/accounts/tickets.h"

#include "base/crypto.h"
#include "protocol/accounts/login.h"
#include "server/cloud/feature.h"

namespace vq::server {
namespace {

struct TicketRules {
    int LifetimeHours = 24;
    int MostPerPlayer = 16;
    RECORD(TicketRules, LifetimeHours, MostPerPlayer);
};

// Ends just the ticket that this call came with, which `Admit` has put into the call.
void EndTicket(Call& call) {
    call.db.Execute("DELETE FROM tickets WHERE hash = ?", Fingerprint(call.ticket));
}

}  // namespace

std::string IssueTicket(Call& call, std::string_view profile) {
    const auto& rules = call.Get<TicketRules>();
    // Makes room for the new ticket by keeping those that expire last. With 16 allowed, the offset
    // skips 15 rows and the rest are deleted, so the insert below brings the count to 16 at most.
    // SQLite takes an offset only after a limit, and -1 means none.
    call.db.Execute(
        "DELETE FROM tickets WHERE hash IN "
        "(SELECT hash FROM tickets WHERE profile = ? ORDER BY expires DESC LIMIT -1 OFFSET ?)",
        profile, rules.MostPerPlayer - 1);
    std::string ticket = ToHex(RandomBytes(32));
    call.db.Execute("INSERT INTO tickets VALUES (?, ?, ?)", Fingerprint(ticket), profile,
                    call.now + std::chrono::hours(rules.LifetimeHours));
    return ticket;
}

bool Authenticate(Call& call, std::string_view ticket) {
    // The operator flag is read from the profile at every call, so a change to it also holds for
    // tickets already issued.
    const auto owner = call.db.One<std::string, bool>(
        "SELECT id, is_operator FROM tickets JOIN profiles ON id = profile WHERE hash = ? AND expires > ?",
        Fingerprint(ticket), call.now);
    if (owner) std::tie(call.caller, call.isOperator) = *owner;
    return owner.has_value();
}

void EndTickets(Call& call, std::string_view profile) {
    call.db.Execute("DELETE FROM tickets WHERE profile = ?", profile);
}

std::string Fingerprint(std::string_view secret) {
    return ToHex(Digest(secret));
}

void AddTickets(Features& features) {
    features.Load<TicketRules>("Tickets");
    features.Write(ServiceCalls::Logout, Right::Owner, EndTicket);
    features.Migrate("tickets", {R"(
        CREATE TABLE tickets (
            hash TEXT PRIMARY KEY,
            profile TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE,
            expires INTEGER NOT NULL
        ) WITHOUT ROWID;
        CREATE INDEX tickets_by_profile ON tickets (profile, expires))"});
}

}  // namespace vq::server
