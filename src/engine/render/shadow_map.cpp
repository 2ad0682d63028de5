#include "engine/render/shadow_map.h"

#include <epoxy/gl.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/frame_profile.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"

namespace vq {
namespace {

/// The map's centre lies this share of its radius ahead of the camera, which leaves little of it out of sight.
constexpr float kLead = 0.65f;
/// Metres beyond the map's sphere, along the light, from and onto which shadows still fall: a flier's reaches the
/// ground.
constexpr float kExtraDepth = 40;

}  // namespace

View ShadowMap::Aim(const View& cameraView, Vec3 cameraForward, Vec3 sunDirection, const QualityLevel& quality) {
    const int size = quality.shadowMapSize;
    if (!target_ || target_->Shape().width != size) {
        const TextureShape shape{size, size, TextureFormat::Depth16, TextureFilter::ShadowCompare};
        target_ = std::make_unique<RenderTarget>(nullptr, std::make_shared<Texture>(shape));
    }

    // Moving the map by whole texels keeps the shadows' edges from crawling as the camera moves.
    const float radius = quality.shadowDistance / (1 + kLead);
    const float texel = 2 * radius / size;
    const Quat rotation = LookRotation(-sunDirection, std::abs(sunDirection.y) < 0.999f ? kUp : kForward);
    const Vec3 centre = cameraView.eye + cameraForward * radius * kLead;
    view_ = ViewMatrixAt(rotation * (glm::round(Inverse(rotation) * centre / texel) * texel), rotation);
    projection_ = glm::ortho(-radius, radius, -radius, radius, -radius - kExtraDepth, radius + kExtraDepth);
    frustum_ = Frustum::Of(projection_ * view_);

    properties_.Set("_ShadowMap", target_->DepthTexture());
    properties_.Set("_WorldToShadow", Compose(Vec3(0.5f), kIdentity, Vec3(0.5f)) * projection_ * view_);
    properties_.Set("_ShadowTexel", Vec2(1.0f / size, texel));
    properties_.SetKeyword("_SoftShadows", quality.softShadows);

    View view = cameraView;
    view.frustum = frustum_;
    view.forShadows = true;
    return view;
}

void ShadowMap::Render(const DrawList& casters) {
    Graphics::SetTarget(target_.get());
    Graphics::Clear(std::nullopt, true);
    Graphics::SetView(view_, projection_);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0.7f, 3);
    if (FrameProfile::IsEnabled()) {
        static std::vector<const Shader*> shaders;
        casters.ShadersIn(kOpaqueQueues, shaders);
        for (const Shader* shader : shaders) {
            FrameProfile::Begin("shadow " + FrameProfile::NameOf(*shader));
            casters.Draw(kShadowPass, kOpaqueQueues, nullptr, shader);
        }
    } else {
        casters.Draw(kShadowPass, kOpaqueQueues);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace vq
