#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "engine/scene/operation.h"
#include "engine/scene/references.h"

namespace vq {

/// The operations that content has bound to an event.
struct Bindings {
    struct Binding {
        Ref<Tracked> target;
        const Operation* operation = nullptr;
        std::shared_ptr<void> fixedArgument;  ///< Without one, the event's own argument is passed on.
    };

    std::vector<Binding> list;

    void Invoke(const void* passedArgument) const;
    void Redirect(const Redirection& redirection);
    /// `passedType` is null for an event without an argument.
    void Read(const Json& source, Reader& reader, TypeGetter passedType);
};

/// An event with at most one argument, to which content can bind operations. Those run before the handlers that code
/// has added, and are inherited by a copy.
template <class... Args>
class SceneEvent : public Event<Args...> {
    static_assert(sizeof...(Args) <= 1);

public:
    Bindings bindings;

    void Raise(Args... args) {
        if constexpr (sizeof...(Args) == 0) {
            bindings.Invoke(nullptr);
        } else if (!bindings.list.empty()) {
            const typename StoredArgument<Args...>::Value stored = StoredArgument<Args...>::Store(args...);
            bindings.Invoke(&stored);
        }
        Event<Args...>::Raise(args...);
    }
};

template <class... Args>
struct Describe<SceneEvent<Args...>> {
    static Bindings& Of(void* event) { return static_cast<SceneEvent<Args...>*>(event)->bindings; }

    static void Read(void* event, const Json& source, Reader& reader) {
        if constexpr (sizeof...(Args) == 0) {
            Of(event).Read(source, reader, nullptr);
        } else {
            Of(event).Read(source, reader, &TypeOf<typename StoredArgument<Args...>::Value>);
        }
    }

    static void Redirect(void* event, const Redirection& redirection) { Of(event).Redirect(redirection); }

    static constexpr Type Get() { return {.leaf = {.read = &Read, .redirect = &Redirect}}; }
};

}  // namespace vq
