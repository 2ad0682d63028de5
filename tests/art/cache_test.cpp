/*
 * Runs the art cache against a temporary folder and counts how often the generator has to work.
 * `Fetch` checks the contents itself on each call, so the tests need only say whether a call
 * should have made the data or found it.
 */
#include "art/cache/cache.h"

#include <gtest/gtest.h>

#include "art/cache/cached_texture.h"

namespace vq::art {
namespace {

struct Cache : testing::Test {
    /// Whether the generator had to run.
    bool Fetch(int parameter, const Path& where) {
        // Empty at each call, so when `make` does not run, the expected values can only have come
        // from the cache.
        std::vector<float> numbers;
        std::vector<char> letters;
        bool made = false;
        const auto make = [&] {
            numbers = {1.5f, float(parameter)};
            letters = {'a', 'b', 'c'};
            made = true;
        };
        LoadOrMake("thing", parameter, {numbers, letters}, make, where);
        EXPECT_EQ(numbers, (std::vector{1.5f, float(parameter)}));
        EXPECT_EQ(letters, (std::vector{'a', 'b', 'c'}));
        return made;
    }

    TemporaryFolder folder;
};

TEST_F(Cache, MakesEachThingOnce) {
    EXPECT_TRUE(Fetch(1, folder.Get()));
    EXPECT_TRUE(Fetch(2, folder.Get()));
    EXPECT_FALSE(Fetch(1, folder.Get()));
    EXPECT_FALSE(Fetch(2, folder.Get()));
}

TEST_F(Cache, DamageOnlyCostsTime) {
    Fetch(1, folder.Get());
    // One fetch has left one entry here, so the first file found is the one to damage.
    const Path file = *std::filesystem::directory_iterator(folder / "thing");
    std::string altered = *ReadFile(file);
    altered[9] ^= 1;
    // One flipped bit, a file cut to 12 bytes, and an empty file. Each must cost one new making,
    // which also repairs the entry for the fetch after it.
    for (const std::string& bytes : {altered, altered.substr(0, 12), std::string()}) {
        ReplaceFile(file, bytes);
        EXPECT_TRUE(Fetch(1, folder.Get()));
        EXPECT_FALSE(Fetch(1, folder.Get()));
    }
    EXPECT_TRUE(Fetch(1, file)) << "a file is no folder to write into";
}

TEST_F(Cache, KeepsManySmallEntriesOfOneName) {
    // A scene has dozens of sounds and icons; each must stay once made.
    for (int parameter = 0; parameter < 100; ++parameter) EXPECT_TRUE(Fetch(parameter, folder.Get()));
    // Asked again only after all 100 are made, so an entry pushed out by a later one shows up
    // here.
    for (int parameter = 0; parameter < 100; ++parameter) EXPECT_FALSE(Fetch(parameter, folder.Get())) << parameter;
}

TEST_F(Cache, GivesBackAPaintedTextureAsItWasPainted) {
    int paintings = 0;
    const auto paint = [&] {
        ++paintings;
        const TextureShape shape{3, 2, TextureFormat::Rgba8, TextureFilter::Mipmapped, TextureWrap::Repeat};
        return Texture::Paint(shape, [](int x, int y) { return Color(x / 2.0f, y, 0.5f, 1); });
    };
    const auto painted = LoadOrPaint("picture", 7, paint, folder.Get());
    const auto loaded = LoadOrPaint("picture", 7, paint, folder.Get());
    // Two calls, one painting: the second texture was not painted, so the comparisons below are
    // between a stored picture and its source.
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(loaded->Shape(), painted->Shape());
    EXPECT_TRUE(std::ranges::equal(loaded->Pixels(), painted->Pixels()));
}

}  // namespace
}  // namespace vq::art
