#pragma once

#include "kits/ocean/ocean.h"
#include "kits/ocean/wave_shape.h"

namespace vq {

/// "Ocean dynamics control": runs the ripples, foam and short waves of the ocean beside it only while the viewer is
/// close to the water.
class OceanDynCont : public Component {
public:
    Ref<WaveShape> batch;  ///< Waves that are switched along with the ripples; optional.
    std::shared_ptr<Material> nofoam;
    float enablescale = 0;   ///< They start below this scale of the ocean,
    float disablescale = 0;  ///< and stop above this one.
    COMPONENT(OceanDynCont, batch, nofoam, enablescale, disablescale);

    float scal = 0;  ///< The ocean's scale in this frame.

    /// "Set reflections": accepted from bindings, though the sea has none to set.
    void SetRefl(int) {}
    OPERATIONS(SetRefl);

private:
    void OnCreate() override;
    void OnFrame() override;

    void Simulate(bool on);
    /// Stills the water over several frames, and only then lets objects stir it.
    Routine clean();

    Ref<Ocean> rend_;
    std::shared_ptr<Material> foam_;
};

/// Hides the button for the detailed water, which is meant for Vulkan: the game draws with OpenGL ES.
class disablewater : public Component {
public:
    Ref<SceneObject> btn;
    COMPONENT(disablewater, btn);

private:
    void OnSceneStart() override {
        if (btn) btn->SetActive(false);
    }
};

}  // namespace vq
