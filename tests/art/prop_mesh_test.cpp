/*
 * Builds each of a rock's three levels through PropMesh, and expects the prop's own mesh back,
 * with fewer indices at every step.
 */
#include <gtest/gtest.h>

#include "art/flora/rock.h"
#include "base/error.h"

namespace vq::art {
namespace {

TEST(PropMesh, GivesEachLevelOfItsPropAndRefusesOneItLacks) {
    const PropMesh fine{.prop = Rock{}.Build()};
    ASSERT_EQ(fine.prop->levels.size(), 3u);
    size_t indices = fine.Build()->Data().indices.size();
    for (int level = 1; level < 3; ++level) {
        const auto mesh = PropMesh{.prop = fine.prop, .level = level}.Build();
        EXPECT_EQ(mesh, fine.prop->levels[level].mesh);
        EXPECT_LT(mesh->Data().indices.size(), indices);
        indices = mesh->Data().indices.size();
    }
    // Valid levels are 0 to 2, so 3 and -1 are the nearest values outside either end.
    EXPECT_THROW(PropMesh({.prop = fine.prop, .level = 3}).Build(), InputError);
    EXPECT_THROW(PropMesh({.prop = fine.prop, .level = -1}).Build(), InputError);
}

}  // namespace
}  // namespace vq::art
