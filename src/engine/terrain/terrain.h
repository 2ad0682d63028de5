#pragma once

#include <future>

#include "engine/render/renderer.h"
#include "engine/terrain/terrain_data.h"
#include "engine/terrain/terrain_mesher.h"

namespace vq {

/// Draws a land and its props, and makes both solid. It moves its object to the land's south-west corner.
class Terrain : public Renderer {
public:
    static constexpr int kCreationOrder = kPlatformOrder;

    std::shared_ptr<TerrainData> land;
    std::shared_ptr<Material> propMaterial;
    Layer propLayer;
    float pixelError = 3;      ///< How far the drawn ground may be from the true one, at a LOD bias of 1.
    bool drawFoliage = true;   ///< Props that are not drawn stop nobody either.
    float closeDistance = 75;  ///< Metres at a LOD bias of 1. Only this ground receives shadows.
    /// Ground below this height is left out for a camera above height 0: the sea is opaque over it.
    float hiddenBelow = -kInfinity;
    COMPONENT(Terrain, land, propMaterial, propLayer, pixelError, drawFoliage, closeDistance, hiddenBelow);

    Bounds WorldBounds() const override { return bounds_; }
    /// How many the last camera needed.
    int TriangleCount() const { return int(mesh_.Data().indices.size() / 3); }

private:
    void OnCreate() override;
    void OnFrame() override { props_->SetActive(drawFoliage); }
    void Collect(const View& view, const Bounds& bounds, DrawList& list) override;

    void PlantProps();
    /// Meshes the ground anew unless the last mesh, made for a wider view, still covers what `view` sees.
    void Remesh(const View& view, float tolerance, float reach);
    void FollowSun();
    void Show(const SunlightMap& map);

    Bounds bounds_;
    Ref<SceneObject> props_;
    std::optional<TerrainMesher> mesher_;
    Mesh mesh_;
    /// What the mesh was made for; no camera when it fits only the view that it was made for.
    struct Meshed {
        const Camera* camera = nullptr;
        Vec3 eye{0};
        Quat rotation = kIdentity;
        Vec4 lens{0};  ///< Field of view, aspect, near and far plane.
        float tolerance = 0, reach = 0;
        bool above = false;
    } meshed_;

    std::vector<ShadeBall> shadeBalls_;
    Vec3 litFrom_{0};
    bool litWithFoliage_ = true;
    std::future<SunlightMap> nextSunlight_;  ///< Last, so that it is waited for before what it reads is destroyed.
};

}  // namespace vq
