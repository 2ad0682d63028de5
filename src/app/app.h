#pragma once

#include "app/cloud_connection.h"
#include "app/content_prefetch.h"
#include "app/options.h"
#include "engine/engine.h"
#include "services/realtime/realtime_client.h"

namespace vq {

/// The game, wired together and with its first scene open. Throws `InputError` when it cannot start.
class App {
public:
    static constexpr float kFixedFrame = 1 / 60.0f;

    explicit App(Options options);

    /// Plays until the game is quit or the options' frames have been stepped.
    void Run();
    Engine& GetEngine() { return engine_; }
    CloudConnection& GetCloud() { return cloud_; }
    RealtimeClient& GetRealtime() { return realtime_; }

private:
    const Options options_;
    ContentPrefetch prefetch_;
    CloudConnection cloud_;  ///< Outlasts the engine, whose components may make a last call as they go.
    RealtimeClient realtime_;
    Engine engine_;
};

}  // namespace vq
