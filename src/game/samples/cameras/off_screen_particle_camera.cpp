/*
 * Renders chosen layers with a second camera and lays them over the finished picture of the camera
 * on the same object. OnCreate hooks OnFinishedImage to that camera; each finished picture then
 * passes through Prepare, a plain copy to `dest`, a shrunken depth, the second camera's render and
 * the composite. The two small targets are borrowed from the pipeline's pool for the length of one
 * call. ParticleRender stands apart and shares no state with this.
 */
#include "game/samples/cameras/off_screen_particle_camera.h"

#include "base/log.h"
#include "engine/device/window.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "engine/render/render_pipeline.h"

namespace vq {
namespace {

const PropertyId kLowDepth = "_CameraDepthLowRes";
const PropertyId kParticles = "_ParticleRT";
constexpr float kThumbnailPixels = 128;

/// `cell` counts thumbnails from the top left corner.
void DrawThumbnail(const RenderTarget& picture, Vec2 cell, RenderTarget* dest) {
    static Material thumbnail("samples/thumbnail");
    // In clip space, which is 2 units across, a thumbnail on a 1024 × 512 target measures 0.25 ×
    // 0.5, so for cell {1, 1} `_Place` starts with (-0.75, 0).
    const Vec2 size = 2 * kThumbnailPixels / Vec2(dest ? dest->Shape().Size() : Window::Size());
    thumbnail.Set("_Place", Vec4(Vec2(-1, 1) + Vec2(cell.x, -1 - cell.y) * size, size));
    Graphics::Blit(picture.ColorTexture(), dest, thumbnail);
}

}  // namespace

void OffScreenParticleCamera::OnCreate() {
    Camera& mCamera = Require<Camera>();
    mCamera.depthTexture = true;
    mCamera.finishedImage.Add(this, &OffScreenParticleCamera::OnFinishedImage);
}

void OffScreenParticleCamera::OnDisable() {
    compositeMaterial.reset();
    downsampleFastMaterial.reset();
}

// Builds on demand what OnFinishedImage needs, and tells whether it may go on. The tests precede
// the building, so a disabled component does not rebuild the materials that OnDisable dropped.
bool OffScreenParticleCamera::Prepare() {
    if (!compositeShader) Log::Info("OffScreenParticle: composite shader not assigned");
    if (!downsampleDepthFastShader) Log::Info("OffScreenParticle: downsample shader not assigned");
    if (!IsEnabled() || !compositeShader || !downsampleDepthFastShader) return false;
    if (!compositeMaterial) compositeMaterial.emplace(compositeShader);
    if (!downsampleFastMaterial) downsampleFastMaterial.emplace(downsampleDepthFastShader);
    if (!shaderCamera) {
        shaderCamera = &SceneObject::Create("ParticleCam", &Object()).AddComponent<Camera>([](Camera& camera) {
            camera.SetEnabled(false);
        });
    }
    return true;
}

void OffScreenParticleCamera::OnFinishedImage(RenderTarget& src, RenderTarget* dest) {
    const bool ready = Prepare();
    if (ready && factor == Factor::Full) {
        // Into the picture, which still has its depth, and which then goes to `dest`.
        EnforceCamera(&src, false);
        shaderCamera->Render();
    }
    Graphics::Blit(src.ColorTexture(), dest);
    // When not ready, the plain copy above is the whole result. Full has to leave here as well,
    // since its value 0 would become a divisor in DownsampleDepth.
    if (!ready || factor == Factor::Full) return;

    TargetPool& pool = RenderPipeline::Targets();
    const RenderTarget& lowDepth = DownsampleDepth(src.Shape().Size(), int(factor));
    RenderTarget& particles = pool.Take(kParticles, lowDepth.Shape());
    EnforceCamera(&particles, true);
    shaderCamera->Render();

    const Vec2 lowSize = lowDepth.Shape().Size();
    compositeMaterial->Set("_LowResPixelSize", 1.0f / lowSize);
    compositeMaterial->Set("_LowResTextureSize", lowSize);
    compositeMaterial->Set("_DepthMult", 32.0f);
    compositeMaterial->Set("_Threshold", depthThreshold);
    // Goes over the picture already copied to `dest`, so that copy has to come first.
    Graphics::Blit(particles.ColorTexture(), dest, *compositeMaterial);
    if (debugOptions.debugDrawBuffers) {
        DrawThumbnail(lowDepth, {0, 0}, dest);
        DrawThumbnail(src, {0, 1}, dest);
        DrawThumbnail(particles, {1, 1}, dest);
    }
    // Both are held until here because the composite and the thumbnails read them.
    pool.Release(kLowDepth);
    pool.Release(kParticles);
}

RenderTarget& OffScreenParticleCamera::DownsampleDepth(Int2 size, int downsampleFactor) {
    // 1920 × 1080 at Quarter gives 480 × 270. The minimum of 1 keeps a side shorter than the
    // factor from becoming 0.
    const Int2 low = glm::max(size / downsampleFactor, 1);
    RenderTarget& target = RenderPipeline::Targets().Take(kLowDepth, {low.x, low.y});
    downsampleFastMaterial->Set("_PixelSize", 1.0f / Vec2(size));
    downsampleFastMaterial->Set("_MSAA", Quality::Current().antiAliasing > 0 ? 1.0f : 0.0f);
    Graphics::Blit(ShaderGlobals().GetTexture("_CameraDepthTexture"), &target, *downsampleFastMaterial);
    return target;
}

void OffScreenParticleCamera::EnforceCamera(RenderTarget* target, bool clears) {
    Camera& camera = *shaderCamera;
    // The copy comes first, because the lines below replace part of what it brings.
    camera.CopyFrom(Require<Camera>());
    camera.layers = downsampleLayers;
    camera.depthTexture = camera.shadows = false;
    camera.background = clearColor.WithAlpha(0);
    camera.clear = clears ? Camera::Clear::Color : Camera::Clear::Nothing;
    // Lent, not shared: it is set anew before every render.
    camera.target = std::shared_ptr<RenderTarget>(std::shared_ptr<void>(), target);
}

void ParticleRender::gencam() {
    const Camera* main = Camera::Main();
    if (!rendercam && main) rendercam = &Object().AddComponent<Camera>([&](Camera& camera) { camera.CopyFrom(*main); });
}

}  // namespace vq
