/*
 * Keeps the signed-in player's balances in a cache, filled at login when preloading is on and
 * replaced whole by each fetch for that player. Each fill also plans the next fetch for the moment
 * when the earliest refill is due, so rechargeable balances renew themselves. Changes made through
 * the server lead to a new fetch, and OnCurrencyUpdated tells the views what moved. Logout stops
 * the planned fetch and drops the cache.
 */
#include "game/economy/currency/quob_currency_module.h"

#include "engine/device/device.h"
#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/auth_data.h"
#include "game/accounts/profile/signed_in.h"
#include "game/backend/core/coroutine_runner.h"
#include "game/economy/currency/fab_currency.h"

namespace vq {
namespace {

FabCurrency& Fab() {
    return FabExecuter::Get<FabCurrency>();
}

/// What a view shows of a balance. The span to the next unit only restates its date as of the answer.
bool SameBalance(const QuobCurrency& a, const QuobCurrency& b) {
    return a.Value == b.Value && a.Rechargeable == b.Rechargeable && a.MaxRecharge == b.MaxRecharge &&
           a.RechargeTime == b.RechargeTime;
}

/// The earliest unit that a balance below its maximum waits for.
std::optional<Date> EarliestRefill(const TextMap<QuobCurrency>& currencies) {
    std::optional<Date> next;
    for (const auto& [code, currency] : currencies) {
        // Full balances wait for nothing, and one without a date gives nothing to plan by. Of two
        // others due at 12:05 and 12:03, the result is 12:03.
        if (!currency.Rechargeable || currency.IsMaxRecharge() || !currency.RechargeTime) continue;
        if (!next || *currency.RechargeTime < *next) next = currency.RechargeTime;
    }
    return next;
}

}  // namespace

void QuobCurrencyModule::Init() {
    Get<QuobAuthModule>().OnLoginEvent.Add(this, &QuobCurrencyModule::OnLoginSuccess);
}

void QuobCurrencyModule::OnLoginSuccess(const QuobLoginResult& login) {
    if (!login.IsSuccess || !QuobScriptable::Get<AuthData>().PreloadCurrency) return;
    const auto& payload = login.Result.InfoResultPayload;
    // An empty map differs from no map: from here on the cache counts as filled, even if the login
    // brought no balances.
    cache_.emplace();
    for (const auto& [code, balance] : payload.UserVirtualCurrency) {
        // Only codes with a recharge record become rechargeable: a balance of 3 with a maximum of
        // 10 is stored with both numbers and its date, while a code without a record is made from
        // its code and balance alone.
        const CurrencyRecharge* recharge = payload.UserVirtualCurrencyRechargeTimes.Find(code);
        (*cache_)[code] = recharge ? QuobCurrency{code,
                                                  balance,
                                                  true,
                                                  recharge->RechargeMax,
                                                  recharge->RechargeTime,
                                                  recharge->SecondsToRecharge}
                                   : QuobCurrency::Create(code, balance);
    }
    ScheduleRefill();
}

void QuobCurrencyModule::OnLogout() {
    // The wait is stopped along with the cache, since it was planned from these balances.
    refill_.Stop();
    cache_.reset();
}

std::optional<Date> QuobCurrencyModule::NextRefill() const {
    return cache_ ? EarliestRefill(*cache_) : std::nullopt;
}

QuobCurrency QuobCurrencyModule::GetFromCache(const std::string& code) const {
    // A missing cache and an unknown code both give the default for that code, so callers can't
    // tell them apart from the result.
    const QuobCurrency* cached = cache_ ? cache_->Find(code) : nullptr;
    return cached ? *cached : QuobCurrency::Default(code);
}

void QuobCurrencyModule::GetProfileCurrencies(Done<QuobGetCurrenciesResult> done) {
    Fetch(done, {});
}

// The codes in `announced` are raised even if their balance turns out unchanged; only the keys
// matter here, not the amounts.
void QuobCurrencyModule::Fetch(Done<QuobGetCurrenciesResult> done, Amounts announced) {
    // What the cache held, once the answer has replaced it.
    struct Replaced {
        bool replaced = false;
        std::optional<TextMap<QuobCurrency>> before;
    };
    // Shared because one callback writes it and a later one reads it, after the cache already
    // holds the new balances.
    const auto replaced = std::make_shared<Replaced>();
    const auto fill = [this, replaced](auto& body, FunctionCurrenciesResult& result) {
        result = body;
        // Another player's answer still reaches the caller, but it neither replaces the cache nor
        // plans a refill, and `replaced` stays false, which keeps the events below from being
        // raised.
        if (!IsSignedIn(body.TargetID)) return;
        *replaced = {true, std::exchange(cache_, body.Currencies)};
        ScheduleRefill();
    };
    const auto announce = [this, replaced, announced](const QuobGetCurrenciesResult& result) {
        if (!replaced->replaced) return;
        for (const auto& [code, amount] : announced) {
            if (const QuobCurrency* currency = result.Currencies.Find(code)) OnCurrencyUpdated.Raise(*currency);
        }
        for (const auto& [code, currency] : result.Currencies) {
            const QuobCurrency* before = replaced->before ? replaced->before->Find(code) : nullptr;
            // Announced codes were raised above and must not be raised twice. Of the others, one
            // going from 5 to 6 is raised, one staying at 5 is not, and one that was absent before
            // always is.
            if (!announced.Contains(code) && (!before || !SameBalance(*before, currency)))
                OnCurrencyUpdated.Raise(currency);
        }
    };
    Fab().GetProfileCurrencies(SignedInID(), Answer(done, fill, announce));
}

void QuobCurrencyModule::ScheduleRefill() {
    // At most one wait is pending, so each new plan replaces the last.
    refill_.Stop();
    const std::optional<Date> next = NextRefill();
    if (!next) return;
    Date due = *next;
    // A date still ahead shows that the balances are up to date, so the retry delay goes back to
    // its start.
    if (due > Device::Now()) {
        lateRetry_ = kLateRefillRetry;
    } else {
        // The server's clock may run behind the device's, or its answer came just before the unit did.
        due = Device::Now() + std::chrono::duration_cast<Duration>(std::chrono::duration<float>(lateRetry_));
        // Each further date found in the past doubles the delay up to the longest: a first wait of
        // d is followed by 2d, then 4d. This keeps a lagging answer from causing a request at
        // every turn.
        lateRetry_ = std::min(lateRetry_ * 2, kLateRefillLongest);
    }
    refill_ = CoroutineRunner().StartCoroutine(FetchAt(due, LoginGeneration()));
}

Routine QuobCurrencyModule::FetchAt(Date due, Lifetime login) {
    // By the device's clock, since game time stands still in the lobby.
    co_await Until([due] { return Device::Now() >= due; });
    // The wait may outlast the login it was planned under, and must not fetch on behalf of the
    // next one.
    if (!login.IsAlive()) co_return;
    // An answer reschedules by itself; without one, the balances are asked for again a little later.
    Fetch({this,
           [this](const QuobGetCurrenciesResult& result) {
               // The cache is unchanged after a failure, so its date is normally past by now and
               // the growing delay applies.
               if (!result.IsSuccess) ScheduleRefill();
           }},
          {});
}

// This form only reads: the cache and the refill plan are left alone, whichever profile is given.
void QuobCurrencyModule::GetProfileCurrencies(std::string profileID, Done<QuobGetCurrenciesResult> done) {
    Fab().GetProfileCurrencies(profileID, Answer(done));
}

// The deduced return type means that this has to be defined above the methods that use it. The
// profile is captured so that changes to someone else's balance don't touch the signed-in player's
// cache or views.
auto QuobCurrencyModule::AnnounceChange(std::string profileID, Done<QuobUpdateCurrencyResult> done) {
    const auto refetch = [=, this](auto& body, FunctionChangeCurrencyResult& result) {
        result = body;
        if (IsSignedIn(profileID)) ChangeRequest(body.UpdatedCurrency.Code);
    };
    return Answer(done, refetch, [=, this](const auto& result) {
        if (IsSignedIn(profileID)) OnCurrencyUpdated.Raise(result.UpdatedCurrency);
    });
}

void QuobCurrencyModule::AddCurrencyToProfile(std::string code, int amount, Done<QuobUpdateCurrencyResult> done) {
    AddCurrencyToProfile(SignedInID(), code, amount, done);
}

void QuobCurrencyModule::AddCurrencyToProfile(std::string profileID, std::string code, int amount,
                                              Done<QuobUpdateCurrencyResult> done) {
    Fab().AddProfileCurrerncy(profileID, code, amount, AnnounceChange(profileID, done));
}

void QuobCurrencyModule::SubtractCurrencyFromProfile(std::string code, int amount,
                                                     Done<QuobUpdateCurrencyResult> done) {
    SubtractCurrencyFromProfile(SignedInID(), code, amount, done);
}

void QuobCurrencyModule::SubtractCurrencyFromProfile(std::string profileID, std::string code, int amount,
                                                     Done<QuobUpdateCurrencyResult> done) {
    Fab().SubtractProfileCurrerncy(profileID, code, amount, AnnounceChange(profileID, done));
}

void QuobCurrencyModule::GetPacksByTag(std::string tag, Done<QuobGetCurrenciesPacksResult> done) {
    Fab().GetCurrenciesPacks(tag, Answer(done, [tag](auto& body, auto& result) {
                                 for (const CatalogItem& record : body.Items) {
                                     // The category is compared here as well, so packs of another
                                     // category in the answer are left out. An empty tag keeps
                                     // them all.
                                     if (tag.empty() || record.Category() == tag) result.Packs.emplace_back(record);
                                 }
                             }));
}

void QuobCurrencyModule::GrantCurrencyPack(std::string packID, Done<QuobGrandPackResult> done) {
    Fab().GrantCurrencyPack(SignedInID(), packID,
                            Answer(done, [this](auto& body, FunctionGrantCurrencyPackResult& result) {
                                result = body;
                                // The granted codes are passed on as announced, so the views hear
                                // of them once the fetch has replaced the cache.
                                ChangeRequest(body.GrantedCurrencies);
                            }));
}

void QuobCurrencyModule::ChangeRequest(const Amounts& changed) {
    // A craft or an upgrade paid in items alone comes here with no currencies and costs no
    // request. The fetch has no caller to answer, so its outcome shows only in the cache and the
    // events.
    if (!changed.empty()) Fetch({}, changed);
}

}  // namespace vq
