#pragma once

#include <queue>

#include "art/creature/body/surface_net.h"

namespace vq::art {

/// Thins a half body by collapsing the edges that change its shape least (quadric error). It also
/// charges for length, since long slivers would tear when the joints bend, and keeps the open edge
/// on the plane of symmetry.
class Decimator {
public:
    /// `care` scales the cost of changing the shape at each point.
    Decimator(HalfShell shell, const std::vector<float>& care);

    /// Carries on from the previous call, so ask for the finest level first.
    HalfShell ReduceTo(size_t triangleCount);

private:
    struct Point {
        glm::dmat4 quadric{0};
        float area = 0;  ///< Of the skin that it stands for, scaled by care.
        uint32_t version = 0;
        std::vector<uint32_t> triangles;
    };
    struct Collapse {
        float cost;
        uint32_t kept, dropped, versions;
        Vec3 position;
        bool operator<(const Collapse& other) const { return cost > other.cost; }
    };

    bool OnSeam(uint32_t point) const { return shell_.positions[point].x == 0; }
    void FindNeighbours(uint32_t point, std::vector<uint32_t>& found) const;
    void Offer(uint32_t a, uint32_t b);
    bool KeepsSurfaceSound(const Collapse& collapse);
    void Apply(const Collapse& collapse);
    HalfShell Remainder() const;

    HalfShell shell_;
    std::vector<Point> points_;
    std::priority_queue<Collapse> queue_;
    size_t liveTriangles_;
    std::vector<uint32_t> ring_, otherRing_;
};

}  // namespace vq::art
