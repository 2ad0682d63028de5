/*
 * Repeats the player's online report after login, on a timer or after chosen server calls.
 * StartUpdate picks the way by the behaviour that the constructor copied from the settings, and
 * Dispose ends either. Both ways come down to the profile's UpdateOnlineState.
 */
#include "game/accounts/profile/online_status_processor.h"

#include "game/accounts/profile/quob_profile_module.h"
#include "game/backend/core/coroutine_runner.h"
#include "protocol/server_functions.h"
#include "services/cloud/cloud_client.h"

namespace vq {

OnlineStatusProcessor::OnlineStatusProcessor(QuobProfileModule& profile, const ProfileConfigData& settings,
                                             CoroutineRunner& runner)
    : profile_(profile),
      runner_(&runner),
      behavior_(settings.OnlineUpdateBehavior),
      interval_(settings.UpdateInterval),
      triggers_(settings.TriggerMethods) {}

void OnlineStatusProcessor::StartUpdate() {
    started_ = true;
    // CUSTOM matches neither branch, which leaves further reports to other callers of
    // UpdateOnlineState.
    if (behavior_ == OnlineStatusBehavior::LOOP_UPDATE) loop_ = runner_->StartCoroutine(ReportForEver());
    if (behavior_ == OnlineStatusBehavior::WHEN_SPECIFIC_CALLS)
        CloudClient::called.Add(this, &OnlineStatusProcessor::OnCall);
}

void OnlineStatusProcessor::Dispose() {
    started_ = false;
    CloudClient::called.Remove(this);
    loop_.Stop();
}

Routine OnlineStatusProcessor::ReportForEver() {
    while (true) {
        // The wait comes first because the login sends its own report. With an interval of 10, the
        // loop reports about 10, 20 and 30 seconds after the start.
        co_await Seconds(float(interval_));
        profile_.UpdateOnlineState();
    }
}

void OnlineStatusProcessor::OnCall(Endpoint endpoint) {
    // A report that triggered reports would never end.
    if (!endpoint.isFunction || endpoint.name == ServerFunctions::UpdateProfileOnlineStateMethod.name) return;
    // A name listed twice in triggers_ still gives one report.
    if (std::ranges::count(triggers_, endpoint.name)) profile_.UpdateOnlineState();
}

}  // namespace vq
