#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace vq {

/// Something that an animal does on the spot: grazing, rearing. It is one ability of a mode.
class AnimalAction : public Asset {
public:
    int id = 0;
    float seconds = 2;
    bool yields = false;  ///< Asking the animal to move ends it. Otherwise the animal stands until it is over.
    RECORD(AnimalAction, id, seconds, yields);
};

struct AnimalMode {
    int id = 0;
    std::vector<std::shared_ptr<AnimalAction>> abilities;
    RECORD(AnimalMode, id, abilities);
};

/// The actions that an animal has, of which one plays at a time.
class AnimalModes {
public:
    /// With the ids of the mode and the ability.
    Event<int, int> started;
    Event<int, int> ended;

    void PinMode(int mode) { pinnedMode_ = mode; }
    void PinAbility(int ability) { pinnedAbility_ = ability; }
    bool ActivatePinned() { return Play(pinnedMode_, pinnedAbility_); }
    /// Replaces the one that is playing, unless it is that one. False when the animal has no such action, or is off
    /// the ground.
    bool Play(int mode, int ability);
    /// Without one playing, nothing happens.
    void Interrupt();

    /// 100 × mode + ability; 0 while none plays.
    int Code() const { return playing_ ? 100 * mode_ + playing_->id : 0; }
    bool HoldsAnimal() const { return playing_ && !playing_->yields; }

    void Step(bool grounded, bool askedToMove, float seconds);

    RECORD(AnimalModes, list_);

private:
    std::vector<AnimalMode> list_;
    int pinnedMode_ = 0;
    int pinnedAbility_ = 0;
    int mode_ = 0;
    std::shared_ptr<AnimalAction> playing_;
    float secondsLeft_ = 0;
    bool grounded_ = true;
};

}  // namespace vq
