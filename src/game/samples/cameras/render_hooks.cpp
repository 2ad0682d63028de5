/*
 * Hooks small components into camera rendering. CamCustLight swaps light settings as a camera
 * begins and puts them back as it ends, RenderWint slips in an extra render ahead of one camera's,
 * and CamPosShader and ShaderPos hand positions to shaders as globals under a configurable key.
 */
#include "game/samples/cameras/render_hooks.h"

#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "engine/render/property_block.h"
#include "engine/render/render_pipeline.h"

namespace vq {

void CamCustLight::OnEnable() {
    Listen(RenderPipeline::cameraBegins, &CamCustLight::Neutralise);
    Listen(RenderPipeline::cameraEnds, &CamCustLight::Revert);
}

void CamCustLight::Neutralise() {
    Atmosphere& air = Atmosphere::Current();
    // Each exchange stores the old value while setting the new one; Revert reads these three
    // members.
    revertambientIntensity = std::exchange(air.ambientIntensity, 1);
    revertReflectionIntensity = std::exchange(air.reflectionIntensity, 0);
    revertFogEnabled = std::exchange(air.fog, false);
    if (Light* sun = Light::Sun()) sun->intensity = 1;
}

void CamCustLight::Revert() const {
    Atmosphere& air = Atmosphere::Current();
    air.ambientIntensity = revertambientIntensity;
    air.reflectionIntensity = revertReflectionIntensity;
    air.fog = revertFogEnabled;
}

void RenderWint::OnEnable() {
    Camera& renderCam = Require<Camera>();
    renderCam.SetEnabled(false);
    renderCam.shadows = renderCam.depthTexture = false;
    Listen(RenderPipeline::cameraBegins, [this](Camera& camera) {
        if (&camera == main) Require<Camera>().Render();
    });
}

void CamPosShader::OnEnable() {
    // Taken anew at each enabling, so the height at that moment becomes the floor.
    y = Object().Position().y;
    Listen(RenderPipeline::cameraBegins, &CamPosShader::Publish);
    if (Camera* own = GetComponent<Camera>()) Listen(own->beforeRender, &CamPosShader::Publish);
}

void CamPosShader::Publish() {
    if (follow) {
        const Vec3 followed = follow->Position();
        // Enabled at height 5 and following (3.4, 2, -7.6), the object goes to (3, 5, -8); with an
        // offset of 10 shaders then get (-7, -18).
        Object().SetPosition({RoundToInt(followed.x), std::max(followed.y, y), RoundToInt(followed.z)});
    }
    ShaderGlobals().Set(key, Vec2(Object().Position().x, Object().Position().z) - offset);
}

void ShaderPos::OnAfterFrame() {
    ShaderGlobals().Set(key, Object().Position());
}

}  // namespace vq
