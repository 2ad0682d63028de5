#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/renderer.h"
#include "engine/terrain/terrain_data.h"
#include "kits/ocean/dynamic_waves.h"
#include "kits/ocean/wave_data.h"

namespace vq {

/// An endless sea at its object's height, moved by every running `WaveShape`. The viewer is the main camera.
class Ocean : public Renderer {
public:
    static constexpr float kFinestScale = 4;

    std::shared_ptr<TerrainData> floor;  ///< Gives the shallows and the surf; without one the sea is deep everywhere.
    Ref<Atmosphere> underwater;          ///< Enabled for a camera below the surface.
    bool dynamicWaves = true;            ///< Whether things that move through the water stir it.
    bool foam = true;                    ///< Whether they also leave foam, for a material with "_Wake" to show.
    COMPONENT(Ocean, floor, underwater, dynamicWaves, foam);

    /// The running ocean, or null.
    static Ocean* Current() { return current_; }

    /// The world height of the surface above or below `position`, as it is drawn close to the viewer.
    float HeightAt(Vec3 position) const;
    /// The viewer's height over the sea rounded up to a power of two, and at least `kFinestScale`.
    float Scale() const;

    /// Null while `dynamicWaves` is off.
    DynamicWaves* Ripples();
    /// Gives a kernel what `shaders/include/wave_data.glsl` reads, for this frame.
    void BindWaveData(PropertyBlock& kernels);

    Bounds WorldBounds() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Collect(const View& view, const Bounds& bounds, DrawList& list) override;

    void MapFloor();
    void PrepareFor(Camera& camera);
    Vec3 Viewer() const;

    static inline Ref<Ocean> current_;
    Mesh disc_;
    Color underwaterAtNoon_;
    std::optional<DynamicWaves> ripples_;
    std::optional<WaveData> waveData_;
    int waveDataFrame_ = -1;
};

}  // namespace vq
