/*
 * Steps a dozen horses through 600 frames and reports the median, per frame, of the thread's
 * processor time and of its allocations. Each frame changes the animators' parameters, steps the
 * game and then reads every bone's world matrix, all inside the measured span.
 */
#include "bench.h"
#include "engine/animation/animator.h"
#include "support/game.h"

namespace vq {
namespace {

/// A dozen horses that keep changing gait and turning, with every bone's world matrix read as skinning reads it.
void AnimateHerd() {
    constexpr int kHorses = 12;
    constexpr int kFrames = 600;
    Game game;
    std::vector<Animator*> herd;
    for (int i = 0; i < kHorses; ++i) herd.push_back(&game.Add("- from: animals/wild_horse_model").Require<Animator>());

    std::vector<double> times, allocations;
    for (int frame = 0; frame < kFrames; ++frame) {
        const size_t allocatedBefore = AllocationCount();
        const double start = ThreadMilliseconds();
        for (int i = 0; i < kHorses; ++i) {
            herd[i]->SetInt("State", 1);
            // Runs between 1 and 17; adding the index shifts each horse's wave, so the herd is
            // never in step.
            herd[i]->SetFloat("Speed", 9 + 8 * std::sin(frame * 0.02f + i));
            herd[i]->SetFloat("Turn", std::sin(frame * 0.05f + i));
        }
        game.Step();
        for (const Animator* horse : herd) {
            for (const SceneObject* bone : horse->Require<Armature>().Bones()) bone->LocalToWorld();
        }
        // Read before either result is stored, so that growth of the two vectors counts toward no
        // frame.
        const double time = ThreadMilliseconds() - start;
        allocations.push_back(static_cast<double>(AllocationCount() - allocatedBefore));
        times.push_back(time);
    }
    Report("herd_ms", Percentile(times, 0.5));
    Report("herd_allocs", Percentile(allocations, 0.5));
}

const Bench herd({"herd_ms", "herd_allocs"}, AnimateHerd);

}  // namespace
}  // namespace vq
