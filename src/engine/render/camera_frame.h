#pragma once

#include "engine/render/render_feature.h"
#include "engine/render/shadow_map.h"
#include "engine/render/target_pool.h"

namespace vq {

/// The picture so far and its depth, as global textures from the end of the opaques on. They are copied only in a
/// frame in which a visible shader samples one or a pass asks for them.
inline constexpr PropertyId kOpaqueTexture = "_CameraOpaqueTexture";
inline constexpr PropertyId kDepthTexture = "_CameraDepthTexture";

/// One camera's render from culling to the last pass, and what features and passes see of it.
class CameraFrame {
public:
    explicit CameraFrame(Camera& camera) : camera_(camera) {}

    void Render(RenderTarget& target);

    Camera& GetCamera() const { return camera_; }
    /// Where the camera is drawing. It is multisampled at the quality levels that are.
    RenderTarget& Target() const { return *target_; }

    void Enqueue(RenderPass& pass) { passes_.push_back(&pass); }
    /// Asks for the opaque and depth textures. Too late in `Execute`.
    void RequireOpaqueTextures() { opaqueTexturesRequired_ = true; }

    /// Whether any visible draw has a pass with this tag, so that a feature can skip work that nothing would show.
    bool HasVisible(std::string_view tag) const { return visible_.HasPass(tag); }
    /// Draws that pass of the visible draws into the current target.
    void DrawVisible(std::string_view tag, QueueRange queues = {}) const { visible_.Draw(tag, queues, shadows_); }

    /// Submitted for the picture and for its shadows; for finding out what makes a frame slow.
    size_t VisibleTriangles() const { return visible_.TriangleCount(); }
    size_t ShadowTriangles() const { return shadows_ ? casters_.TriangleCount() : 0; }

private:
    void Collect(const View& view, DrawList& list) const;
    void DrawOpaques() const;
    void RenderShadows(const View& view);
    void PublishView() const;
    void Clear() const;
    void CopyOpaqueTextures();
    void ExecutePasses(RenderPass::Moment moment);
    void ResumeDrawing() const;

    Camera& camera_;
    RenderTarget* target_ = nullptr;
    DrawList visible_;
    DrawList casters_;
    ShadowMap shadowMap_;
    const ShadowMap* shadows_ = nullptr;  ///< Null in a frame without shadows.
    std::vector<RenderPass*> passes_;
    bool opaqueTexturesRequired_ = false;
    std::unique_ptr<RenderTarget> opaqueCopy_;
};

}  // namespace vq
