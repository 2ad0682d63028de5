/*
 * Loads every sound among the assets and judges its samples by loudness, peak and the gap between
 * its ends, then checks that a synthesised sound depends on its seed and nothing random besides.
 */
#include "art/sounds/synth_sound.h"
#include "support/game.h"

namespace vq {
namespace {

TEST(Sounds, EachIsAudibleAndNeitherClipsNorClicksAtItsEnds) {
    Game game;
    int checked = 0;
    for (const std::string& path : Assets::AllPaths()) {
        if (!path.starts_with("sounds/")) continue;
        SCOPED_TRACE(path);
        const auto clip = LoadAsset<AudioClip>(path);
        const auto samples = clip->Samples();
        double energy = 0, roughness = 0;
        // Starts at 1 because roughness compares each sample with the one before it.
        for (size_t i = 1; i < samples.size(); ++i) {
            ASSERT_LT(std::abs(samples[i]), 30000);
            energy += std::pow(samples[i], 2);
            roughness += std::pow(samples[i] - samples[i - 1], 2);
        }
        // Root mean square, so a few loud peaks cannot make a nearly silent sound pass.
        EXPECT_GT(std::sqrt(energy / samples.size()), 500);
        // For a loop this is its seam, and for any other sound the step from and to silence.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 4 * std::sqrt(roughness / samples.size()));
        ++checked;
    }
    // Guards against passing because no sounds were found.
    EXPECT_GT(checked, 20);
}

TEST(Sounds, TheSeedAloneDecidesTheNoise) {
    art::SynthSound sound{.length = 0.1f, .noises = {{}}, .bubbles = {{}}};
    const auto first = sound.Build();
    EXPECT_TRUE(std::ranges::equal(first->Samples(), sound.Build()->Samples()));
    ++sound.seed;
    EXPECT_FALSE(std::ranges::equal(first->Samples(), sound.Build()->Samples()));
}

}  // namespace
}  // namespace vq
