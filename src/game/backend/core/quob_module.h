#pragma once

#include <concepts>
#include <memory>

#include "base/event.h"
#include "game/backend/core/reply.h"

namespace vq {

class CoroutineRunner;

/// Base of the backend modules. Each owns one feature's cache and events, and reaches the server through a gateway.
/// Main thread only.
///
/// A module lives until the process ends, so its own callbacks may capture `this`. What it asks the server is
/// answered only while the login that asked lasts.
class QuobModule : public Tracked {
public:
    virtual ~QuobModule() = default;

    /// The one module of that type, made on first request. When its `Init` throws, the next request tries again.
    template <std::derived_from<QuobModule> T>
    static T& Get() {
        static QuobModule* instance = nullptr;
        if (!instance) instance = &Register(std::make_unique<T>());
        return static_cast<T&>(*instance);
    }

    /// The logout process: has every module clear its caches, in the order in which they were registered. Answers to
    /// calls made before it are dropped.
    static void LogoutProcces();
    /// Starts another login's generation: answers to calls made before are dropped, though they are for the same
    /// player. The login calls it before it hands its payload to the modules.
    static void NewLoginGeneration();
    /// Ends when the login that was current at the call ends.
    static Lifetime LoginGeneration();

    /// Does nothing; a call says that the module must exist from here on.
    virtual void Bind() {}
    /// Made on first use, and kept across scenes.
    vq::CoroutineRunner& CoroutineRunner();

protected:
    /// `vq::Then` and `vq::Answer`, for replies that lapse with the current login.
    template <class Result, class Next>
    static auto Then(Done<Result> done, Next next) {
        return vq::Then(LoginGeneration(), std::move(done), std::move(next));
    }
    template <class Result, class... Steps>
    static auto Answer(Done<Result> done, Steps... steps) {
        return vq::Answer(LoginGeneration(), std::move(done), std::move(steps)...);
    }

    /// May get other modules, as long as none of them leads back to this one.
    virtual void Init() {}
    virtual void OnLogout() {}

private:
    static QuobModule& Register(std::unique_ptr<QuobModule> module);

    Ref<vq::CoroutineRunner> runner_;
};

}  // namespace vq
