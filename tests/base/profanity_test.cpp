/*
 * Pins both sides of the filter: disguised swear words are found, and innocent text that resembles
 * them passes.
 */
#include "base/profanity.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(Profanity, SeesThroughDisguises) {
    for (const char* text :
         {"shit", "BullSHITter", "sh1t", "shiiit", "s h i t", "s.h.i.t", "my ass", "a$$", "ass99", "damn!"})
        EXPECT_TRUE(ContainsProfanity(text)) << text;
}

TEST(Profanity, LeavesHarmlessWordsAlone) {
    // "fresh it is" holds the letters across a space, and 455 resembles a disguised word.
    for (const char* text : {"", "Grass Runner", "Peacock", "as good as it gets", "Scunthorpe", "Grape", "Pégase",
                             "Rider 717", "Swift455", "Rider 455", "fresh it is"})
        EXPECT_FALSE(ContainsProfanity(text)) << text;
}

}  // namespace
}  // namespace vq
