#pragma once

#include "engine/scene/routine.h"
#include "game/accounts/profile_config_data.h"

namespace vq {

class CoroutineRunner;
class QuobProfileModule;
struct Endpoint;

/// Keeps telling the service that the player is online, for one login, by the settings as they were at that login.
class OnlineStatusProcessor : public Tracked {
public:
    OnlineStatusProcessor(QuobProfileModule& profile, const ProfileConfigData& settings, CoroutineRunner& runner);
    ~OnlineStatusProcessor() { Dispose(); }

    void StartUpdate();
    void Dispose();
    bool IsStarted() const { return started_; }

private:
    Routine ReportForEver();
    void OnCall(Endpoint endpoint);

    QuobProfileModule& profile_;
    const Ref<CoroutineRunner> runner_;
    const OnlineStatusBehavior behavior_;
    const int interval_;
    const std::vector<std::string> triggers_;
    RoutineHandle loop_;
    bool started_ = false;
};

}  // namespace vq
