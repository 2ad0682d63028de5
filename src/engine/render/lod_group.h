#pragma once

#include "engine/render/renderer.h"

namespace vq {

/// Shows one of several sets of renderers, by how much of the screen's height the object takes.
class LodGroup : public Component {
public:
    struct Level {
        float screenHeight = 0;  ///< The least share of the screen's height at which it shows.
        std::vector<Ref<Renderer>> renderers;
        RECORD(Level, screenHeight, renderers);
    };

    std::vector<Level> levels;  ///< Finest first. Nothing shows below the last one's height.
    Vec3 center{0};             ///< In the object's space, as `size` is.
    float size = 0;             ///< 0 measures the renderers when it is first needed.
    COMPONENT(LodGroup, levels, center, size);

    /// Has every enabled group hide the renderers that `view` should not draw.
    static void SelectAll(const View& view);
    void Select(const View& view);

    /// Fits `center` and `size` to the renderers.
    void RecalculateBounds();

private:
    void OnEnable() override;
    void OnDisable() override;
    static void Hide(const Level& level, bool hidden);
};

}  // namespace vq
