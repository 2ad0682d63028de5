#pragma once

#include "engine/scene/component.h"

namespace vq {

/// On a square terrain at the world's origin: turns its first layer into the snow map, which outlives the scene.
class SplatPOs : public Component {
public:
    COMPONENT(SplatPOs);

    /// The snow cover under world x and z, near 1 only for pure snow; 0 off the map or without one.
    static float GetAlpha(float x, float y);
    static void SetAlpha(float x, float y, float alpha);

private:
    void OnSceneStart() override;
    static float* CellAt(float x, float z);

    static inline std::vector<float> snow;  ///< Row by row; rows follow z.
    static inline int resolution_ = 0;
    static inline float scale = 0;  ///< Cells per metre.
};

/// Keeps the virtual camera beside it well above snow, and lets it come close to bare ground.
class VcamSnowRadius : public Component {
public:
    float snowscale = 1;  ///< The camera's radius over snow.
    COMPONENT(VcamSnowRadius, snowscale);

private:
    void OnAfterFrame() override;
};

}  // namespace vq
