#pragma once

#include "game/backend/core/quob_module.h"
#include "protocol/community/events.h"

namespace vq {

class FabEvents;

struct QuobGetEventsRequest {
    bool ActiveOnly = false;  ///< Only the running ones.
    std::string ByCategory;   ///< Empty or "ALL" for every category.
};

struct QuobGetEventsResult : QuobBaseResult {
    std::vector<QuobEvent> Events;
};

struct QuobGetEventResult : QuobBaseResult {
    QuobEvent Event;
};

/// The title's live events. It keeps nothing and raises nothing: each read asks the server.
class QuobEventsModule : public QuobModule {
public:
    void GetEvents(const QuobGetEventsRequest& request, Done<QuobGetEventsResult> done);
    void GetEventByID(const std::string& eventID, Done<QuobGetEventResult> done);
    /// The running events of the category.
    void GetEventsBadge(const std::string& category, Done<QuobBadgeResult> done);

private:
    void Init() override;

    FabEvents* fab_ = nullptr;
};
using IEventsModule = QuobEventsModule;

}  // namespace vq
