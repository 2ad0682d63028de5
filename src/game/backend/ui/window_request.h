#pragma once

#include "engine/scene/component.h"
#include "game/backend/core/quob_result.h"
#include "game/backend/ui/popup_viewer.h"

namespace vq {

/// What a window does with an answer that arrives once it has been hidden, or has gone on to show something else.
enum class LateAnswer {
    Ignore,  ///< Nothing: the rule wherever the window's own says nothing.
    Take,    ///< What it would have done had it still been shown.
};

/// What a window does when its request fails.
enum class OnFailure {
    Popup,   ///< The error popup; the handler hears only of success.
    Handle,  ///< Nothing of its own: the handler hears of failure too.
};

/// Becomes the `Done` of whichever result the module's operation has.
template <class Handler>
struct WindowAnswer {
    Lifetime owner;
    Handler handler;
    OnFailure failure;

    template <class Result>
    operator Done<Result>() const {
        return {owner, [handler = handler, failure = failure](const Result& result) {
                    if (!result.IsSuccess && failure == OnFailure::Popup)
                        return PopupViewer::ShowFabError(result.Error);
                    if constexpr (std::is_invocable_v<const Handler&, const Result&>) {
                        handler(result);
                    } else {
                        handler();
                    }
                }};
    }
};

/// The one way a window asks a module for something. `handler` is a member function of the window or a function of
/// the result, or of nothing; it runs while the window still shows what it asked about (see `Component::Showing`), and
/// not at all once the window is destroyed.
///
///     store.GetStores(Ask(this, [this](const QuobGetStoresResult& result) { SpawnTabs(result.Stores); }));
///     QuobModule::Get<IRoulette>().Spin(Ask(this, &RouletteWindow::OnSpin, LateAnswer::Ignore, OnFailure::Handle));
template <class Window, class Handler>
auto Ask(Window* window, Handler handler, LateAnswer late = LateAnswer::Ignore, OnFailure failure = OnFailure::Popup) {
    const Component& component = *window;
    const Lifetime owner = late == LateAnswer::Ignore ? component.Showing() : component.GetLifetime();
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        auto bound = std::bind_front(handler, window);
        return WindowAnswer<decltype(bound)>{owner, std::move(bound), failure};
    } else {
        return WindowAnswer<Handler>{owner, std::move(handler), failure};
    }
}

}  // namespace vq
