/*
 * Gathers the quality levels and the render features into one asset, so that content can set both
 * together.
 */
#pragma once

#include "engine/render/quality.h"
#include "engine/render/render_feature.h"

namespace vq {

/// The asset "config/rendering".
struct RenderConfig : Asset {
    std::vector<QualityLevel> qualityLevels;
    std::vector<std::shared_ptr<RenderFeature>> features;
    RECORD(RenderConfig, qualityLevels, features);
};

}  // namespace vq
