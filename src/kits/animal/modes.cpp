/*
 * Runs one timed action at a time: `Play` starts it if the latest `Step` found the animal
 * grounded, and `Step` counts it down.
 */
#include "kits/animal/modes.h"

namespace vq {

bool AnimalModes::Play(int mode, int ability) {
    const auto found = std::ranges::find(list_, mode, &AnimalMode::id);
    if (!grounded_ || found == list_.end()) return false;
    const auto action = std::ranges::find(found->abilities, ability, &AnimalAction::id);
    if (action == found->abilities.end()) return false;
    // Asked again for what it is doing, it carries on as it was.
    if (playing_ == *action && mode_ == mode) return true;

    // This comes before `mode_` changes, so that `ended` carries the old mode.
    Interrupt();
    mode_ = mode;
    playing_ = *action;
    secondsLeft_ = playing_->seconds;
    started.Raise(mode, ability);
    return true;
}

void AnimalModes::Interrupt() {
    // `playing_` is cleared before the event, so a listener already reads a `Code` of 0.
    if (const auto action = std::exchange(playing_, nullptr)) ended.Raise(mode_, action->id);
}

void AnimalModes::Step(bool grounded, bool askedToMove, float seconds) {
    grounded_ = grounded;
    if (!playing_) return;
    secondsLeft_ -= seconds;
    if (secondsLeft_ <= 0 || !grounded || (askedToMove && playing_->yields)) Interrupt();
}

}  // namespace vq
