#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "base/ref.h"

namespace vq {

/// Marks a function whose captures are known to outlive it, as in a test: `Untied([&] { ... })`.
template <class Function>
struct Untied {
    Function function;
};
template <class Function>
Untied(Function) -> Untied<Function>;

/// A function to call later, which is skipped once its owner is gone. Calling an empty one does nothing.
///
///     store.GetStores({this, &StoreWindow::OnStores});
///     store.GetStores({this, [this](const QuobStoresResult& result) { ... }});
///
/// A function that captures anything must name an owner, so a late call cannot reach a destroyed object. The
/// function may take the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : owner_(static_cast<const Tracked*>(owner)->GetLifetime()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Hold(std::bind_front(function, owner));
        } else {
            Hold(std::move(function));
        }
    }
    template <class Function>
    Callback(Lifetime owner, Function function) : owner_(owner) {
        Hold(std::move(function));
    }

    template <class Function>
    requires(std::is_empty_v<Function> || std::is_function_v<std::remove_pointer_t<Function>>) &&
        (std::is_invocable_v<Function, Args...> || std::is_invocable_v<Function>)Callback(Function capturesNothing) {
        Hold(capturesNothing);
    }
    template <class Function>
    Callback(Untied<Function> untied) {
        Hold(std::move(untied.function));
    }

    explicit operator bool() const { return function_ && (!owner_ || owner_->IsAlive()); }
    bool IsTiedTo(Lifetime owner) const { return owner_ == owner; }

    void operator()(Args... args) const {
        if (*this) function_(std::forward<Args>(args)...);
    }

private:
    template <class Function>
    void Hold(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            function_ = std::move(function);
        } else {
            function_ = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    std::function<void(Args...)> function_;
    std::optional<Lifetime> owner_;
};

}  // namespace vq

namespace vq {

/// A function that gives a value while its owner lives, and `T{}` once it has gone. An empty one gives `T{}` too.
/// Its owner is named as a `Callback`'s is.
template <class T>
class Getter {
public:
    Getter() = default;
    Getter(std::nullptr_t) {}

    template <class Owner, class Function>
    Getter(Owner* owner, Function function) : owner_(static_cast<const Tracked*>(owner)->GetLifetime()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            function_ = std::bind_front(function, owner);
        } else {
            function_ = std::move(function);
        }
    }
    template <class Function>
    requires(std::is_empty_v<Function> || std::is_function_v<std::remove_pointer_t<Function>>) &&
        std::is_invocable_r_v<T, Function> Getter(Function capturesNothing) : function_(capturesNothing) {}
    template <class Function>
    Getter(Untied<Function> untied) : function_(std::move(untied.function)) {}

    explicit operator bool() const { return function_ && (!owner_ || owner_->IsAlive()); }

    T operator()() const { return *this ? function_() : T{}; }

private:
    std::function<T()> function_;
    std::optional<Lifetime> owner_;
};

}  // namespace vq
