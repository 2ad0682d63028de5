/*
 * Checks that files asked for in one start are listed by `Save`, and that a damaged list does no
 * harm to the next start.
 */
#include <gtest/gtest.h>

#include "app/content_prefetch.h"

namespace vq {
namespace {

TEST(ContentPrefetch, AStartParsesWhatTheLastAskedAndADamagedListChangesNothing) {
    const TemporaryFolder folder;
    {
        const ContentPrefetch first("island", folder.Get());
        ASSERT_NE(ContentFiles::FindYaml("scenes", "island"), nullptr);
        first.Save();
    }
    const std::string list = ReadFile(folder / "island.txt").value_or("");
    EXPECT_NE(list.find("scenes\tisland\n"), std::string::npos) << list;

    const Json* island = ContentFiles::FindYaml("scenes", "island");
    // In turn: no tab, an empty kind, an empty name, a path that climbs out, an unknown scene, a
    // scene already parsed, and a good last line without a newline.
    ReplaceFile(folder / "winter.txt",
                "not a place\n\tisland\nscenes\t\nassets\t../../../etc/passwd\nscenes\tno_such_scene\n"
                "scenes\tisland\nscenes\twinter");
    const ContentPrefetch second("winter", folder.Get());
    EXPECT_EQ(ContentFiles::FindYaml("scenes", "no_such_scene"), nullptr);
    EXPECT_EQ(ContentFiles::FindYaml("assets", "../../../etc/passwd"), nullptr);
    // The same pointer as before: prefetching must not replace a document that others already
    // hold.
    EXPECT_EQ(ContentFiles::FindYaml("scenes", "island"), island);
    ASSERT_NE(ContentFiles::FindYaml("scenes", "winter"), nullptr);
    EXPECT_EQ(ContentFiles::FindYaml("scenes", "winter")->source.line, 1);
}

}  // namespace
}  // namespace vq
