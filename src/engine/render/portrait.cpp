/*
 * Renders an object by itself into a texture. Its bounds place the eye, then the collected draws
 * are measured in the camera's space to frame the projection. Drawing goes to a multisampled
 * target, which is resolved into a plain one, read back and divided by alpha. A template is first
 * copied and activated, as only running renderers are drawn.
 */
#include "engine/render/portrait.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/lod_group.h"

namespace vq {
namespace {

constexpr int kSamples = 4;
constexpr float kMargin = 1.06f;
/// Towards the light, in the camera's space: above and behind its left shoulder.
const Vec3 kKeyLight = Normalize(Vec3(-0.5f, 0.7f, -0.6f));

DrawList CollectDraws(SceneObject& subject, Vec3 eye) {
    View view{.frustum = {}, .eye = eye, .detail = kInfinity};
    view.frustum.planes.fill({.offset = kInfinity});
    // This sets the flags that hide the other levels, so it comes before the renderers submit.
    for (LodGroup* group : subject.GetAllInChildren<LodGroup>()) group->Select(view);
    DrawList draws;
    for (Renderer* renderer : subject.GetAllInChildren<Renderer>()) {
        if (renderer->IsRunning()) renderer->Submit(view, draws);
    }
    draws.Sort(eye);
    return draws;
}

/// Edges against a clear background come out multiplied by their coverage, which images do not expect.
void Unmultiply(Texture& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color pixel = picture.GetPixel(x, y);
            // A red of 0.5 at alpha 0.5 becomes 1. Pixels with alpha 0 are skipped, as they would
            // divide by zero.
            if (pixel.a > 0) picture.SetPixel(x, y, pixel * (1 / pixel.a));
        }
    }
}

}  // namespace

std::shared_ptr<Texture> RenderPortrait(SceneObject& subject, const PortraitOptions& options) {
    const Bounds bounds = RenderBoundsOf(subject);
    const Quat rotation = subject.Rotation() * Euler(options.angles.x, options.angles.y, 0);
    // The projection is orthographic, so distance affects only depth: with extents of length 1 the
    // eye stands 5 away and depth runs from 0 to 10, with the subject between 4 and 6.
    const float distance = 4 * Length(bounds.Extents()) + 1;
    const Vec3 eye = bounds.Center() - rotation * kForward * distance;
    const Mat4 view = ViewMatrixAt(eye, rotation);
    const DrawList draws = CollectDraws(subject, eye);

    const Bounds outline = draws.VertexBounds(view);
    // The longer side decides, as the picture is square. An extent of 1 gives 1.06 at zoom 1 and
    // 0.53 at zoom 2. The floor keeps an outline without size from making a projection without
    // width.
    const Vec2 half(std::max({outline.Extents().x, outline.Extents().y, 1e-3f}) * kMargin / options.zoom);
    const Vec2 low = Vec2(outline.Center()) - half, high = Vec2(outline.Center()) + half;
    Graphics::SetView(view, glm::ortho(low.x, high.x, low.y, high.y, 0.0f, 2 * distance));
    ShaderGlobals().Set("_CameraPosition", eye);
    Atmosphere daylight;
    daylight.fog = false;
    const Light sun;
    // The key light turns with the camera, so it falls from the same side of the picture at any
    // angle.
    daylight.Publish(rotation * kKeyLight, sun.color * sun.intensity);

    const RenderTarget samples({options.size, options.size, TextureFormat::Rgba8, TextureFormat::Depth24, kSamples});
    RenderTarget resolved({options.size, options.size});
    Graphics::SetTarget(&samples);
    Graphics::Clear(options.background * options.background.a, true);
    draws.Draw(kForwardPass, {});
    samples.CopyTo(resolved);
    Graphics::SetTarget(nullptr);

    std::shared_ptr<Texture> picture = resolved.ReadBack();
    Unmultiply(*picture);
    return picture;
}

std::shared_ptr<Texture> RenderTemplatePortrait(const SceneObject& original, const PortraitOptions& options) {
    SceneObject& copy = Instantiate(original);
    copy.SetActive(true);
    std::shared_ptr<Texture> picture = RenderPortrait(copy, options);
    copy.SetActive(false);
    Destroy(&copy);
    return picture;
}

}  // namespace vq
