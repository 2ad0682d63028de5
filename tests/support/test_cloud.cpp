/*
 * Builds a service for tests, makes players for it and inspects its stored state. Players are
 * created through `Administer` and afterwards call `Handle` directly, with no network between.
 * `Dump` reads the database file itself, while `LedgerFaults` checks the books from inside an
 * administrative call.
 */
#include "support/test_cloud.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "protocol/community/events.h"
#include "server/cloud/accounts/profiles.h"
#include "server/cloud/accounts/tickets.h"
#include "server/cloud/economy/ledger.h"

namespace vq {

TestPlayer NewPlayer(server::CloudService& service, bool isOperator) {
    // The bound function holds a plain pointer to the service, which must outlive the player and
    // its copies.
    TestPlayer player{std::bind_front(&server::CloudService::Handle, &service)};
    service.Administer([&](server::Call& call) {
        player.id = server::CreateProfile(call);
        player.ticket = server::IssueTicket(call, player.id);
        server::SetOperator(call, player.id, isOperator);
    });
    return player;
}

// The service takes the folder's path and the clock's address, so both must stay declared before
// it in the class.
TestCloud::TestCloud(std::function<void(server::Features&)> extend)
    : clock(*ParseDate("2026-03-04T12:00:00Z")),
      service({.dataFolder = folder.Get(), .clock = &clock, .seed = 1, .extend = [extend](server::Features& title) {
                   // The empty events go in first, so that `extend` can still provide its own in
                   // their place.
                   title.Provide(EventsDefinition{});
                   if (extend) extend(title);
               }}) {}

// The id and ticket stay empty, so calls go out with an empty ticket.
TestPlayer TestCloud::Stranger() {
    return {std::bind_front(&server::CloudService::Handle, &service)};
}

std::string TestCloud::Dump() {
    // This is a connection of its own, so it sees only what the service has committed.
    const SQLite::Database db(service.DatabaseFile().string());
    std::string dump;
    for (SQLite::Statement tables(db, "SELECT name FROM sqlite_schema WHERE type = 'table'"); tables.executeStep();) {
        const std::string table = tables.getColumn(0).getString();
        // Each row becomes a line of the table's name and its values, such as `items|7|apple`. The
        // quotes let a table's name be an SQL keyword.
        for (SQLite::Statement rows(db, "SELECT * FROM \"" + table + '"'); rows.executeStep(); dump += '\n') {
            dump += table;
            for (int column = 0; column < rows.getColumnCount(); ++column)
                dump += '|' + rows.getColumn(column).getString();
        }
    }
    return dump;
}

std::vector<std::string> LedgerFaults(server::CloudService& service) {
    std::vector<std::string> faults;
    service.Administer([&](server::Call& call) { faults = server::CheckLedger(call.db); });
    return faults;
}

}  // namespace vq
