#pragma once

#include <algorithm>

#include "engine/scene/component.h"

namespace vq {

/// A place on an animal that shows one of several variants.
struct VariantSlot {
    std::string name;
    int defaultIndex = 0;
    int current = -1;  ///< -1 in content starts with the default.
    RECORD(VariantSlot, name, defaultIndex, current);
};

/// An ordered list of named slots. Stored looks and other players name slots and variants by index, so a request for
/// one that does not exist is ignored.
template <class Slot>
class Switcher : public Component {
public:
    /// Before whatever dresses the animal as it is created.
    static constexpr int kCreationOrder = -100;

    std::vector<Slot> slots;

    /// Null when there is no such slot.
    Slot* Find(std::string_view name) {
        const auto found = std::ranges::find(slots, name, &Slot::name);
        return found == slots.end() ? nullptr : &*found;
    }

    void Set(int slot, int variant) {
        if (slot >= 0 && slot < std::ssize(slots)) Choose(slots[slot], variant);
    }
    void Set(std::string_view name, int variant) {
        if (Slot* slot = Find(name)) Choose(*slot, variant);
    }

protected:
    void Choose(Slot& slot, int variant) {
        if (variant < 0 || variant >= std::ssize(slot.variants)) return;
        slot.current = variant;
        Show(slot);
    }
    virtual void Show(Slot& slot) = 0;

private:
    void OnCreate() override {
        for (Slot& slot : slots) Choose(slot, slot.current < 0 ? slot.defaultIndex : slot.current);
    }
};

}  // namespace vq
