#pragma once

#include "base/fields.h"

namespace vq {

struct QualityLevel {
    std::string name;
    int shadowMapSize = 0;     ///< In texels; 0 for no shadows.
    float shadowDistance = 0;  ///< Metres ahead of the camera at which shadows end.
    bool softShadows = false;
    float lodBias = 1;         ///< Above 1, fine meshes last further.
    int antiAliasing = 0;      ///< Samples per pixel; 0 for no multisampling.
    bool smoothEdges = false;  ///< A filter over the finished picture: cheaper than multisampling, and softer.
    bool reflections = true;   ///< Whether still water mirrors its banks.
    RECORD(QualityLevel, name, shadowMapSize, shadowDistance, softShadows, lodBias, antiAliasing, smoothEdges,
           reflections);
};

/// How finely the world is drawn. The levels come from `content/assets/config/rendering.yaml`, cheapest first.
class Quality {
public:
    static constexpr int kDefaultLevel = 2;

    static void SetLevels(std::vector<QualityLevel> levels);

    static int LevelCount() { return static_cast<int>(levels_.size()); }
    static int Level() { return level_; }
    /// Takes the nearest level that there is.
    static void SetLevel(int level);
    /// Changes to it last until the program ends.
    static QualityLevel& Current() { return levels_[level_]; }

    /// The share of the screen's width and height at which cameras draw. The interface keeps the full resolution.
    static float RenderScale() { return renderScale_; }
    static void SetRenderScale(float scale);

private:
    static inline std::vector<QualityLevel> levels_{1};
    static inline int level_ = 0;
    static inline float renderScale_ = 1;
};

}  // namespace vq
