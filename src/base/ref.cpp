/*
 * Hands out the slot and generation pairs by which a Lifetime knows whether its object still
 * exists. Ending a lifetime raises the number in the shared table, so copies made earlier stop
 * matching, and the slot can then serve another object.
 */
#include "base/ref.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace vq {
namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> free;
};

/// Never destroyed, because statics end their lifetimes after any other static could have gone.
Slots& TheSlots() {
    static Slots* slots = new Slots;
    return *slots;
}

}  // namespace

Lifetime Tracked::GetLifetime() const {
    // A slot is taken at the first request, so objects that nothing refers to use none.
    if (lifetime_.generation_ != 0) return lifetime_;
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(slots.generations.size());
        slots.generations.push_back(1);
        // Growing the vector can move its storage, so the pointer that IsAlive reads has to be
        // renewed.
        Lifetime::generations_ = slots.generations.data();
    }
    lifetime_.slot_ = slots.free.back();
    lifetime_.generation_ = slots.generations[lifetime_.slot_];
    slots.free.pop_back();
    return lifetime_;
}

void Tracked::EndLifetime() {
    if (lifetime_.generation_ == 0) return;
    Slots& slots = TheSlots();
    // A number that wraps round to 0 retires its slot: 0 means no lifetime, and starting again
    // from 1 would make very old references match.
    const bool wornOut = ++slots.generations[lifetime_.slot_] == 0;
    if (!wornOut) slots.free.push_back(lifetime_.slot_);
    lifetime_ = {};
}

void ThrowEmptyRef(const char* where) {
    throw std::logic_error(std::string("an empty or stale reference was followed in ") + where);
}

}  // namespace vq
