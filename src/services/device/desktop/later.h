#pragma once

#include <deque>
#include <functional>

namespace vq {

/// Runs `action` at the start of the next frame, as a real service's answer would come.
void Later(std::function<void()> action);

/// Takes the first of a service's scripted outcomes; once they have run out, it behaves as `usual`.
template <class Outcome>
Outcome NextOutcome(std::deque<Outcome>& scripted, Outcome usual) {
    if (scripted.empty()) return usual;
    const Outcome next = scripted.front();
    scripted.pop_front();
    return next;
}

}  // namespace vq
