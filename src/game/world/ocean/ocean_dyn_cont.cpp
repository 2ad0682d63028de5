/*
 * Swaps in the foamless material at creation, then compares the ocean's scale with two thresholds
 * each frame and switches waves, foam and material together, changing nothing while the scale lies
 * between them.
 */
#include "game/world/ocean/ocean_dyn_cont.h"

#include "kits/ocean/water_interaction.h"

namespace vq {

void OceanDynCont::OnCreate() {
    rend_ = &Require<Ocean>();
    foam_ = std::exchange(rend_->materials.at(0), nofoam);
}

void OceanDynCont::OnFrame() {
    scal = rend_->Scale();
    if (enablescale > scal) {
        // Tested before Simulate sets it, so the material and the routine start once per switch
        // and not in every frame.
        if (!rend_->dynamicWaves) {
            rend_->SetMaterial(foam_);
            StartRoutine(clean());
        }
        Simulate(true);
    } else if (scal > disablescale) {
        if (rend_->foam) rend_->SetMaterial(nofoam);
        WaterInteraction::registerwaves = false;
        Simulate(false);
    }
}

void OceanDynCont::Simulate(bool on) {
    rend_->dynamicWaves = rend_->foam = on;
    if (batch) batch->SetEnabled(on);
}

Routine OceanDynCont::clean() {
    const auto clear = [this] {
        if (DynamicWaves* ripples = rend_->Ripples()) ripples->Clear();
    };
    for (int frame = 0; frame < 3; ++frame) {
        clear();
        co_await EndOfFrame();
    }
    WaterInteraction::registerwaves = true;
    co_await NextPhysicsStep();
    clear();
    co_await EndOfFrame();
    clear();
}

}  // namespace vq
