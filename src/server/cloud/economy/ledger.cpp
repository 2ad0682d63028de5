#include "server/cloud/economy/ledger.h"

#include "server/cloud/features.h"

namespace vq::server {

void Ledger::Currency(Call& call, std::string_view owner, std::string_view code, int64_t change) {
    if (change == 0) return;
    call.db.Execute("INSERT INTO ledger (at, owner, currency, change, function, call) VALUES (?, ?, ?, ?, ?, ?)",
                    call.now, owner, code, change, call.function, call.id);
}

void Ledger::Instance(Call& call, std::string_view owner, int64_t instance, std::string_view item, int change) {
    call.db.Execute(
        "INSERT INTO ledger (at, owner, instance, item, change, function, call) VALUES (?, ?, ?, ?, ?, ?, ?)", call.now,
        owner, instance, item, change, call.function, call.id);
}

std::vector<std::string> CheckLedger(Database& db) {
    std::vector<std::string> faults;
    // Balances, whether the wallet or the book has the row.
    for (const auto& [owner, code, stored, booked] : db.All<std::string, std::string, int64_t, int64_t>(R"(
            SELECT owner, code, SUM(stored), SUM(booked) FROM (
                SELECT owner, code, amount AS stored, 0 AS booked FROM wallets
                UNION ALL
                SELECT owner, currency, 0, change FROM ledger WHERE currency IS NOT NULL)
            GROUP BY owner, code HAVING SUM(stored) != SUM(booked))")) {
        faults.push_back(fmt::format("{} holds {} {}, but the book says {}", owner, stored, code, booked));
    }
    // Instances: each that is stored has one owner in the book, its holder, and each that is not has none.
    for (const auto& [instance, owner, held, booked] : db.All<int64_t, std::string, int64_t, int64_t>(R"(
            SELECT instance, owner, SUM(held), SUM(booked) FROM (
                SELECT id AS instance, owner, 1 AS held, 0 AS booked FROM items
                UNION ALL
                SELECT instance, owner, 0, change FROM ledger WHERE instance IS NOT NULL)
            GROUP BY instance, owner HAVING SUM(held) != SUM(booked))")) {
        faults.push_back(fmt::format("instance {} is {} by {}, but the book counts {}", instance,
                                     held ? "held" : "not held", owner, booked));
    }
    return faults;
}

void AddLedger(Features& features) {
    // Indexed by owner alone, an owner's rows are one run that grows at its end, so that a purchase that books coins
    // and an item changes one page of the index rather than two.
    features.Migrate("ledger", {R"(
        CREATE TABLE ledger (
            id INTEGER PRIMARY KEY,
            at INTEGER NOT NULL,
            owner TEXT NOT NULL,
            currency TEXT,
            instance INTEGER,
            item TEXT,
            change INTEGER NOT NULL,
            function TEXT NOT NULL,
            call TEXT NOT NULL,
            CHECK ((currency IS NULL) != (instance IS NULL))
        );
        CREATE INDEX ledger_by_owner ON ledger (owner, currency);
        CREATE INDEX ledger_by_instance ON ledger (instance);
        INSERT INTO ledger (at, owner, currency, change, function, call)
            SELECT since, owner, code, amount, 'opening', '' FROM wallets WHERE amount != 0;
        INSERT INTO ledger (at, owner, instance, item, change, function, call)
            SELECT purchased, owner, id, item, 1, 'opening', '' FROM items)",
                                R"(
        DROP INDEX ledger_by_owner;
        CREATE INDEX ledger_by_owner ON ledger (owner))"});
    // The book of a player goes with their account, as the rest of what they held does.
    features.OnAccountDeleted([](Call& call) { call.db.Execute("DELETE FROM ledger WHERE owner = ?", call.profile); });
}

}  // namespace vq::server
