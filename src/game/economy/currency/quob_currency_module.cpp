#include "game/economy/currency/quob_currency_module.h"

#include "game/accounts/auth/quob_auth_module.h"
#include "game/accounts/auth_data.h"
#include "game/accounts/profile/signed_in.h"
#include "game/economy/currency/fab_currency.h"

namespace vq {
namespace {

FabCurrency& Fab() {
    return FabExecuter::Get<FabCurrency>();
}

}  // namespace

void QuobCurrencyModule::Init() {
    Get<QuobAuthModule>().OnLoginEvent.Add(this, &QuobCurrencyModule::OnLoginSuccess);
}

void QuobCurrencyModule::OnLoginSuccess(const QuobLoginResult& login) {
    if (!login.IsSuccess || !QuobScriptable::Get<AuthData>().PreloadCurrency) return;
    const auto& payload = login.Result.InfoResultPayload;
    cache_.emplace();
    for (const auto& [code, balance] : payload.UserVirtualCurrency) {
        const CurrencyRecharge* recharge = payload.UserVirtualCurrencyRechargeTimes.Find(code);
        (*cache_)[code] = recharge ? QuobCurrency{code,
                                                  balance,
                                                  true,
                                                  recharge->RechargeMax,
                                                  recharge->RechargeTime,
                                                  recharge->SecondsToRecharge}
                                   : QuobCurrency::Create(code, balance);
    }
}

QuobCurrency QuobCurrencyModule::GetFromCache(const std::string& code) const {
    const QuobCurrency* cached = cache_ ? cache_->Find(code) : nullptr;
    return cached ? *cached : QuobCurrency::Default(code);
}

void QuobCurrencyModule::GetProfileCurrencies(Done<QuobGetCurrenciesResult> done) {
    Fab().GetProfileCurrencies(SignedInID(), Answer(done, [this](auto& body, FunctionCurrenciesResult& result) {
                                   result = body;
                                   if (IsSignedIn(body.TargetID)) cache_ = body.Currencies;
                               }));
}

void QuobCurrencyModule::GetProfileCurrencies(std::string profileID, Done<QuobGetCurrenciesResult> done) {
    Fab().GetProfileCurrencies(profileID, Answer(done));
}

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
                                     if (tag.empty() || record.Category() == tag) result.Packs.emplace_back(record);
                                 }
                             }));
}

void QuobCurrencyModule::GrantCurrencyPack(std::string packID, Done<QuobGrandPackResult> done) {
    Fab().GrantCurrencyPack(SignedInID(), packID,
                            Answer(done, [this](auto& body, FunctionGrantCurrencyPackResult& result) {
                                result = body;
                                ChangeRequest(body.GrantedCurrencies);
                            }));
}

void QuobCurrencyModule::ChangeRequest(const Amounts& changed) {
    if (changed.empty()) return;
    GetProfileCurrencies({this, [this, changed](const QuobGetCurrenciesResult& fetched) {
                              for (const auto& change : changed) {
                                  if (const QuobCurrency* currency = fetched.Currencies.Find(change.first))
                                      OnCurrencyUpdated.Raise(*currency);
                              }
                          }});
}

}  // namespace vq
