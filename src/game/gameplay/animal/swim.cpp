/*
 * Decides when an animal is in water, how far it is from its floating height and how hard it
 * splashes on entry. `TestWater` sets `currwaterlevel` and `inWater`, which `MeasurePivotDepth`
 * then reads, so the test has to come first.
 */
#include "game/gameplay/animal/swim.h"

#include "game/shell/assets/asset_manager.h"
#include "game/shell/game_manager.h"
#include "kits/animal/animal_controller.h"

namespace vq {
namespace {

/// How far below the tested level an animal floats, in metres.
constexpr float kFloatingDepth = 0.5f;
/// Entering the water splashes from the first of these speeds, and fully at the second. Metres per second.
constexpr float kGentleEntry = 5, kHardEntry = 20;
constexpr int kMostDrops = 70;

}  // namespace

// Waves are tested one metre below their height, and at most one metre above the scene's level.
// With a scene level of 1.5, waves at 3 give 2, and waves at 5 give 2.5.
float Swim::LevelToTest(float sceneLevel, std::optional<float> waves) {
    return waves ? std::min(*waves - 1, sceneLevel + 1) : sceneLevel;
}

float Swim::SurfaceHeight() const {
    const auto waves = Waves();
    // Adds back the metre that `LevelToTest` takes off the waves.
    return LevelToTest(GameManager::currwaterlevel, waves) + (waves ? 1 : 0);
}

void Swim::Initialise(AnimalController& animal) {
    SwimState::Initialise(animal);
    adapt = GetInChildren<OceanSampler>();
    inWater = false;
}

void Swim::Enter() {
    // Read before the base class enters, so that it is the speed of arrival. Inertia is a distance
    // per physics step, hence the division.
    const float entrySpeed = Length(Animal().inertia) / Time::kPhysicsStep;
    SwimState::Enter();
    if (entrySpeed < kGentleEntry || !GameManager::instance) return;
    // At 8 metres per second the force is 0.3 + 0.7 * 0.2 = 0.44, which gives 31 drops.
    const float force = Lerp(0.3f, 1, InverseLerp(kGentleEntry, kHardEntry, entrySpeed));
    const Vec3 place = Flat(Object().Position() + Object().Forward()) + kUp * SurfaceHeight();
    GameManager::instance->Splash(place, RoundToInt(kMostDrops * force));
    AssetManager::playSound("Splash", place, false, 1, force);
}

void Swim::TestWater() {
    currwaterlevel = LevelToTest(GameManager::currwaterlevel, Waves());
    inWater = currwaterlevel > Object().Position().y;
}

void Swim::MeasurePivotDepth() {
    // Points down when the animal is above its floating height: with the level at 2 and the animal
    // at 1.8 it is -0.3. Out of the water it keeps its last value.
    if (inWater) toSurface = kUp * (currwaterlevel - kFloatingDepth - Object().Position().y);
    pivotAboveWater = !inWater || Dot(Animal().Up(), toSurface) < 0;
}

}  // namespace vq
