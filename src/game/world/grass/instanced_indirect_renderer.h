#pragma once

#include "engine/render/compute_shader.h"
#include "engine/scene/component.h"
#include "game/world/grass/rend_cell.h"

namespace vq {

class Camera;
class DisplacePos;

/// Draws a scene's grass and flowers, which stand where its `IndirectInstance`s say. The CPU culls whole cells; a
/// kernel culls and bends the instances of the others, and its count feeds one indirect draw for each set.
class InstancedIndirectRenderer : public Component {
public:
    /// It has to be enabled before anything that carries a `DisplacePos` spawns.
    static constexpr int kCreationOrder = kPlatformOrder;
    static constexpr size_t kMostDisplacementPoints = 10;

    /// The enabled one.
    static inline Ref<InstancedIndirectRenderer> instance;

    float drawDistance = 125;  ///< Metres, at a LOD bias of 1.
    std::shared_ptr<ComputeShader> cullingComputeShader;
    std::shared_ptr<ComputeShader> initComputeShader;
    std::vector<rendData> rends;      ///< The render sets.
    bool Culling = false;             ///< Leaves out the cells that the camera cannot see.
    bool shouldBatchDispatch = true;  ///< Culls neighbouring cells of a buffer in one dispatch.
    COMPONENT(InstancedIndirectRenderer, drawDistance, cullingComputeShader, initComputeShader, rends, Culling,
              shouldBatchDispatch);

    Bounds bdn;        ///< The box around all cells.
    int totcount = 0;  ///< Instances in all cells.
    std::vector<std::shared_ptr<const RendCell>> allGrassPos;
    std::vector<Ref<DisplacePos>> displacement;  ///< Only the first `kMostDisplacementPoints` count.
    /// The bytes of what else the placing kernel reads, such as the ground's cover, from whoever sets it there.
    std::string placementInputs;

    /// Builds all buffers anew, which is slow. With `force`, areas that have generated already do so again.
    void forceupdate(bool force);
    OPERATIONS(forceupdate);

    void UpdateAllInstanceTransformBufferIfNeeded();
    /// The triangle of billboard sets.
    const std::shared_ptr<Mesh>& GetGrassMeshCache();

private:
    void OnEnable() override;
    void OnDisable() override;

    void CreateBuffers(rendData& set);
    void PlaceOnHeights(const rendData& set, const RendCell& cell, int offset);
    std::string PlacementInputs(const rendData& set) const;
    void DrawFor(Camera& camera);
    void BindDisplacementPoints();
    void Cull(const rendData& set, const Frustum& frustum);

    std::array<Vec4, kMostDisplacementPoints> dispposes_{};
    int instanceCountCache_ = -1;  ///< Cells at the last complete rebuild.
    std::shared_ptr<Mesh> cachedGrassMesh_;
};

}  // namespace vq
