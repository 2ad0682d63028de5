/*
 * Checks sound by what reaches the ears: a source is added from text, game and mixer advance frame
 * by frame, and the loudest sample on each side is compared with a bound. The hum is a one-second
 * clip, so playback times and fades can be worked out by hand. The last test drops the device and
 * reads only the playback clock.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "support/game.h"

namespace vq {
namespace {

/// Listens to the real mixer through an output in memory.
class Audio : public testing::Test {
protected:
    Audio() { game.Add("- {name: Ears, Camera: }"); }

    /// A second of hum whose volume follows `swell`.
    AudioSource& Add(const std::string& fields, const std::string& swell = "1") {
        return game
            .Add("- {name: Hum, AudioSource: {playOnEnable: true, " + fields +
                 ", clip: {SynthSound: {peak: 0.5, tones: {pitch: 600, swell: " + swell + "}}}}}")
            .Require<AudioSource>();
    }

    /// Plays on, and gives the peak at each ear in the last frame.
    Vec2 Hear(float seconds = 0.1f) {
        // Each game step is paired with one rendered frame, so game time and sound time advance
        // together; 0.1 s gives 6 pairs.
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            game.Step();
            device->Render(heard);
        }
        Vec2 peak(0);
        for (const Vec2 sample : heard) peak = glm::max(peak, glm::abs(sample));
        return peak;
    }

    Game game;
    std::unique_ptr<AudioDevice> device = AudioDevice::Open(AudioDevice::Output::Memory);
    // One sixtieth of a second of samples, which matches one game step.
    std::vector<Vec2> heard = std::vector<Vec2>(AudioDevice::kMemorySampleRate / 60);
};

TEST_F(Audio, ASoundComesFromItsSideAndFadesWithDistance) {
    AudioSource& hum = Add("loop: true, spatialBlend: 1, minDistance: 10, maxDistance: 100");
    // The comma moves the object first and then listens.
    const auto hearAt = [&](Vec3 place) { return hum.Object().SetPosition(place), Hear(); };
    const Vec2 close = hearAt({0, 0, 10});
    EXPECT_GT(close.x, 0.1f);
    // Beyond minDistance the volume falls as 10 / distance, so 40 away leaves a quarter.
    EXPECT_NEAR(hearAt({0, 0, 40}).x, close.x / 4, 0.01f);
    const Vec2 fromTheRight = hearAt({10, 0, 0});
    EXPECT_GT(fromTheRight.y, fromTheRight.x * 2);
    EXPECT_LT(hearAt({0, 0, 200}).x, 0.001f);
    // The hum is still 200 away here, so equal loudness shows that distance no longer counts.
    hum.spatialBlend = 0;
    EXPECT_NEAR(Hear().x, close.x, 0.01f);
}

TEST_F(Audio, ANegativePitchPlaysFromTheEnd) {
    AudioSource& hum = Add("pitch: -1", "[0, 0, 1, 1]");
    EXPECT_GT(Hear(0.25f).x, 0.1f);
    // Backwards from 1 s, 0.25 s of play leaves 0.75; 0.6 s more reaches 0.15, in the silent part
    // of the swell, and the last 0.2 s runs past the start.
    EXPECT_NEAR(hum.PlaybackTime(), 0.75f, 0.01f);
    EXPECT_LT(Hear(0.6f).x, 0.001f);
    Hear(0.2f);
    EXPECT_FALSE(hum.IsPlaying());
}

TEST_F(Audio, APauseKeepsThePlaceAndTheGlobalOneSparesTheExempt) {
    AudioSource& hum = Add("loop: true");
    Hear(0.2f);
    hum.Pause();
    EXPECT_LT(Hear().x, 0.001f);
    hum.Play();
    AudioSource::allPaused = true;
    EXPECT_LT(Hear().x, 0.001f);
    EXPECT_NEAR(hum.PlaybackTime(), 0.2f, 0.01f);
    hum.ignorePause = true;
    EXPECT_GT(Hear().x, 0.1f);
    hum.Stop();
    EXPECT_LT(Hear().x, 0.001f);
    EXPECT_EQ(hum.PlaybackTime(), 0);
}

TEST_F(Audio, ALoudSoundIsHeardAmongMoreQuietOnesThanThereAreVoices) {
    // Fifty hums of 0.5 * 0.003 add up to at most 0.075, less than the 0.1 by which the loud one
    // must stand out.
    for (int i = 0; i < 50; ++i) Add("loop: true, volume: 0.003");
    const float murmur = Hear().x;
    AudioSource& loud = Add("loop: true");
    EXPECT_GT(Hear().x, murmur + 0.1f);
    Destroy(&loud.Object());
    EXPECT_LT(Hear().x, murmur + 0.02f);
}

TEST_F(Audio, WithoutADeviceSoundsTakeTheirTimeAndAnApproachHurriesThem) {
    device.reset();
    AudioSource& still = Add("spatialBlend: 1");
    AudioSource& nearing = Add("spatialBlend: 1");
    for (int frame = 0; frame < 45; ++frame) {
        // One unit per frame is 60 units a second towards the listener, so pitch rises by 343 /
        // (343 - 60), about 1.21, and 0.75 s of play covers about 0.91 s of the clip.
        nearing.Object().SetPosition(kForward * (100.0f - frame));
        game.Step();
    }
    EXPECT_NEAR(still.PlaybackTime(), 0.75f, 0.01f);
    EXPECT_NEAR(nearing.PlaybackTime(), 0.75f * 343 / (343 - 60), 0.04f);
    game.Play(0.3f);
    EXPECT_FALSE(still.IsPlaying());
}

}  // namespace
}  // namespace vq
