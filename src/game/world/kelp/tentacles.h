#pragma once

#include "engine/math/curve.h"
#include "engine/render/queued_draw.h"
#include "game/world/kelp/gpu_collider.h"
#include "game/world/verlet/gpu_verlet_simulator.h"

namespace vq {

/// A field of kelp: strands ("tentacles") and their leaves ("leave", "tip"), simulated, culled and drawn on the GPU.
/// It rests while the main camera is too far away to see it. Its object is neither turned nor scaled.
class Tentacles : public Component {
public:
    struct Box {
        Vec3 center{0};
        Vec3 extents{1};
        RECORD(Box, center, extents);

        Vec3 Min() const { return center - extents; }
        Vec3 Max() const { return center + extents; }
    };

    /// Chains of equal length, with node `k` of chain `c` at `c * divisions + k`.
    struct Chains {
        std::optional<GPUVerletSimulator> simulator;
        int count = 0;
        int divisions = 0;

        int NodeCount() const { return count * divisions; }
        void BindTo(PropertyBlock& reader) const;
    };

    /// One indirect draw, and the list of the chains that a kernel chose for it.
    struct Batch {
        std::shared_ptr<GpuBuffer> visible;
        QueuedDraw draw;
    };

    int tentaclesCount = 64;
    int divisionsCount = 32;  ///< Nodes in a strand.
    float edgeLength = 0.5f;
    float rndsize = 0.5f;         ///< The most by which chance lengthens a strand's edges.
    int leaveperobjectcount = 3;  ///< Leaves on a strand.
    int leavedivcount = 3;        ///< Nodes in a leaf.
    float leaveEdgeLength = 0.5f;
    int iterations = 4;
    float decay = 1;
    Vec3 gravity{0};
    float flowScale = 0.5f;
    float flowIntensity = 0.25f;
    float sealevel = 10;
    Box bounds;                   ///< The roots stand in rows of max x, which lie max z apart.
    LayerMask hitlayer;           ///< What they grow on.
    Ref<SceneObject> target;      ///< Pushes strands and leaves aside; the other colliders push only strands.
    float collisiondistance = 5;  ///< Its radius.
    std::vector<Ref<SceneObject>> collision;
    float othersize = 1;  ///< Their radius.
    std::shared_ptr<ComputeShader> verletCompute, tentacleCompute, leavecompute, OceanFlowCompute;

    int radialSegments = 8;
    int LeaveradialSegments = 8;
    Curve leaveshape;                ///< A leaf's width along its length.
    std::shared_ptr<Mesh> kelpmesh;  ///< Replaces the leaf that is built from that.
    std::shared_ptr<Material> tentacleMaterial, tipMaterial, tipshadow;
    float maxdistance = 100;
    Ref<SceneObject> controlcull;  ///< Its forward axis replaces the camera's in culling.
    bool shadows = false;          ///< Of the leaves.
    bool stereo = false;           ///< Has `computeinstancecount` give each eye its instances.
    std::shared_ptr<ComputeShader> computeinstancecount;
    COMPONENT(Tentacles, tentaclesCount, divisionsCount, edgeLength, rndsize, leaveperobjectcount, leavedivcount,
              leaveEdgeLength, iterations, decay, gravity, flowScale, flowIntensity, sealevel, bounds, hitlayer, target,
              collisiondistance, collision, othersize, verletCompute, tentacleCompute, leavecompute, OceanFlowCompute,
              radialSegments, LeaveradialSegments, leaveshape, kelpmesh, tentacleMaterial, tipMaterial, tipshadow,
              maxdistance, controlcull, shadows, stereo, computeinstancecount);

    std::vector<Ref<GPUCollider>> colliders;
    Chains strands, leaves;
    Batch strandBatch, leafBatch, leafShadowBatch;

    /// Push the strands, or the leaves, out of a ball in the world.
    void Collide(Vec3 position, float size) {
        if (strands.simulator) PushOut(SetupKernel(), strands, position, size);
    }
    void CollideLeave(Vec3 position, float size) {
        if (leaves.simulator) PushOut(SetupLeaveKernel(), leaves, position, size);
    }
    /// Makes some strands flinch; `t` picks which.
    void React(float t);
    /// Makes those flinch that lie behind a point of the screen.
    void Touch(Vec2 screen, float depth);
    void buildleaves();
    OPERATIONS(React);

private:
    void OnEnable() override;
    void OnSceneStart() override;

    /// Made when an eye first comes near, which is seldom at the start.
    void Build();
    void BuildStrands();
    /// Whether what stands within reach of `eye` may include some of the strands.
    bool MayReach(Vec3 eye) const;
    /// Where a node is aimed, from the field's place, before the ground below it is found.
    Vec3 LaidOut(int index) const;
    Vec3 PlaceNode(int index, float restLength) const;
    void RunInit(ComputeShader& kernels, const Chains& chains, float restLength);
    ComputeShader& SetupKernel();
    ComputeShader& SetupLeaveKernel();
    float LocalSeaLevel() const { return sealevel - Object().Position().y; }

    void AdvanceFor(Camera& camera);
    void SimulateStrands();
    void SimulateLeaves();
    void FlowOcean(const Chains& chains);
    void PushOut(ComputeShader& kernels, const Chains& chains, Vec3 position, float size);

    void BuildDraws();
    void RenderTentacles(const SceneObject& eye);
    void RenderTips(const SceneObject& eye);
    void Cull(ComputeShader& kernels, const Chains& chains, const Batch& batch, const SceneObject& eye);
    void Draw(Batch& batch, const Chains& chains, int segments, const SceneObject& eye);
    float Reach() const;

    std::shared_ptr<GpuBuffer> leavebuffer_;  ///< Where each leaf node rests, from its leaf's stalk.
    Bounds planted_;                          ///< Around the strands as they were placed, in the world.
    /// Around where the strands are aimed, before the ground below them is found: in the world, at the height of the
    /// field's own place.
    Bounds aimed_;
    std::vector<float> restLengths_;  ///< Each strand's, drawn at the start so that building later changes no chances.
};

}  // namespace vq
