/*
 * Diverts a camera into smaller textures and stretches the result over its real target.
 * OnSceneStart builds the textures and hooks three moments of the camera's render: Redirect swaps
 * the target in, the depth is copied after the opaques, and Present swaps the target back and
 * draws the picture.
 */
#include "game/samples/cameras/rendertarget.h"

#include "base/log.h"
#include "engine/device/window.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "game/shell/settings/zyv_pref_base.h"

namespace vq {
namespace {

void PublishDepth(const std::shared_ptr<Texture>& depth) {
    ShaderGlobals().Set("_mydepth", depth);
    ShaderGlobals().Set("_CameraDepthTexture", depth);
}

}  // namespace

void rendertarget::OnSceneStart() {
    const float scale = ZyvPrefBase::GetFloat("renderscale", 0.75f);
    // A 1920 × 1080 window at 0.75 gives 1440 × 810; the minimum of 1 rules out an empty texture.
    const Int2 size = glm::max(Int2(Vec2(Window::Size()) * scale), 1);
    Log::Info("setting {}", scale);
    Log::Info("{} {}", size.x, size.y);
    const auto make = [&](TextureFormat format) {
        return std::make_shared<Texture>(TextureShape{size.x, size.y, format});
    };
    cc = make(TextureFormat::Rgba8);
    dd = make(TextureFormat::Depth16);
    depthcopy = make(TextureFormat::Depth16);
    scaled_ = std::make_shared<RenderTarget>(cc, dd);
    depthCopyTarget_.emplace(nullptr, depthcopy);

    Camera& cam = Require<Camera>();
    cam.beforeRender.Add(this, &rendertarget::Redirect);
    cam.afterOpaques.Add(this, [this] { scaled_->CopyTo(*depthCopyTarget_); });
    cam.afterRender.Add(this, &rendertarget::Present);
    CreateMaterialIfNeeded();
    Log::Info("set it {}", Quality::Current().antiAliasing);
}

void rendertarget::OnDestroy() {
    PublishDepth(nullptr);
}

// Keeps the rule that Present depends on: while `fxaa` is true, `mat` holds a material.
void rendertarget::CreateMaterialIfNeeded() {
    if (shader && Quality::Level() > 2) {
        mat.emplace(shader);
    } else {
        Log::Error("FXAA is not supported on this device.");
        fxaa = false;
    }
}

void rendertarget::Redirect() {
    // Present has to run before the next Redirect, or `defrt` would end up holding `scaled_`
    // itself.
    defrt = std::exchange(Require<Camera>().target, scaled_);
    PublishDepth(depthcopy);
}

void rendertarget::Present() {
    Require<Camera>().target = defrt;
    Graphics::SetTarget(defrt.get());
    Graphics::Clear(kBlack, true);
    if (!fxaa) return Graphics::Blit(cc, defrt.get());
    const Vec2 texel = 1.0f / Vec2(cc->Width(), cc->Height());
    mat->Set("_rcpFrame", texel);
    // Two texels, then half a texel: at a width of 1000 the x parts are 0.002 and 0.0005.
    mat->Set("_rcpFrameOpt", Vec4(texel * 2.0f, texel * 0.5f));
    Graphics::Blit(cc, defrt.get(), *mat);
}

}  // namespace vq
