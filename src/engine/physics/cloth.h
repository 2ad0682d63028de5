#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace vq {

/// A sheet that hangs from an edge along its object's x and trails in the air that the object moves through: a banner
/// or a cape. It gives the object's `MeshRenderer` its mesh, and rests while that is not seen.
class Cloth : public Component {
public:
    /// What the sheet drapes over, in the object's space.
    struct Ball {
        Vec3 center{};
        float radius = 0.5f;
        RECORD(Ball, center, radius);
    };

    Vec2 size{1};               ///< Along the fixed edge, and away from it along -y.
    float flare = 1;            ///< The width of the free edge as a share of the fixed one's.
    Int2 points{6, 8};          ///< Across and along.
    float airDrag = 2;          ///< Per second.
    Vec3 wind{};                ///< Metres per second, in the world.
    Vec3 randomAcceleration{};  ///< The strongest gust, in the world. Each point gets a changing share of it, either
                                ///< way.
    std::vector<Ball> balls;
    COMPONENT(Cloth, size, flare, points, airDrag, wind, randomAcceleration, balls);

    Cloth();
    ~Cloth() override;

private:
    struct Sheet;

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

    void Blow(Vec3 air);
    void Drape();

    std::unique_ptr<Sheet> sheet_;
    std::shared_ptr<Mesh> mesh_;
    Vec3 lastPosition_{};
    double awakeUntil_ = 0;
};

}  // namespace vq
