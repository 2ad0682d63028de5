/*
 * Checks that references and event handlers follow the lifetime of the tracked objects they point
 * to, even when handlers are added, removed or destroyed in the middle of a raise.
 */
#include "base/event.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

struct Listener : Tracked {
    int heard = 0;
    void Hear(int amount) { heard += amount; }
    void Notice() { ++heard; }
};

TEST(Ref, StaysNullWhenItsSlotIsUsedAgain) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> ref = first.get();
    EXPECT_EQ(ref, first.get());
    first.reset();
    Listener second;
    const Ref<Listener> other = &second;
    EXPECT_FALSE(ref);
    EXPECT_TRUE(other);
    EXPECT_THROW(ref->Hear(1), std::logic_error);
}

TEST(Event, HandlersComeAndGoWhileItIsRaised) {
    Event<int> event;
    Listener leaver, removed, late;
    auto doomed = std::make_unique<Listener>();
    // Handlers run in the order they were added, so this one acts before the others have their
    // turn. It also removes itself and still has to finish its own body.
    event.Add(&leaver, [&] {
        event.Remove(&leaver);
        event.Remove(&removed);
        event.Add(&late, &Listener::Notice);
        doomed.reset();
        ++leaver.heard;
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(doomed.get(), [] { ADD_FAILURE() << "its owner is gone"; });

    event.Raise(5);
    // A handler added during a raise waits for the next one.
    EXPECT_EQ(late.heard, 0);
    event.Raise(5);
    EXPECT_EQ(leaver.heard, 1);
    EXPECT_EQ(removed.heard, 0);
    EXPECT_EQ(late.heard, 1);
}

}  // namespace
}  // namespace vq
