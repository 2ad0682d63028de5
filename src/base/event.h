#pragma once

#include <memory>
#include <vector>

#include "base/callback.h"

namespace vq {

/// Calls its handlers in the order in which they were added. A handler goes when its owner does.
///
/// Handlers may add and remove handlers, and raise the event again; one added during a raise waits for the next.
/// Copies start without handlers. Components usually subscribe with `Component::Listen`.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    void Add(Handler handler) {
        DropDeadHandlers();
        entries_.push_back(std::make_unique<Entry>(std::move(handler)));
    }
    template <class Owner, class Function>
    void Add(Owner owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    /// Removes every handler that `owner` added.
    void Remove(const Tracked* owner) {
        for (auto& entry : entries_) entry->removed |= entry->handler.IsTiedTo(owner->GetLifetime());
    }
    void Clear() {
        for (auto& entry : entries_) entry->removed = true;
    }

    bool HasHandlers() const {
        for (const auto& entry : entries_) {
            if (entry->IsLive()) return true;
        }
        return false;
    }

    void Raise(Args... args) {
        const Raising raising(depth_);
        for (size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (!entries_[i]->removed) entries_[i]->handler(args...);
        }
    }

private:
    struct Entry {
        explicit Entry(Handler handler) : handler(std::move(handler)) {}
        bool IsLive() const { return !removed && handler; }

        Handler handler;
        bool removed = false;
    };

    struct Raising {
        explicit Raising(int& depth) : depth(++depth) {}
        ~Raising() { --depth; }
        int& depth;
    };

    void DropDeadHandlers() {
        if (depth_ == 0) std::erase_if(entries_, [](const auto& entry) { return !entry->IsLive(); });
    }

    std::vector<std::unique_ptr<Entry>> entries_;  ///< Boxed, so that a running handler stays where it is.
    int depth_ = 0;
};

}  // namespace vq
