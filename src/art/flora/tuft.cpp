/*
 * Plants stalks in a spiral from the middle outwards, each a single triangle, and puts a tilted
 * square on the tip of those that bloom. The random numbers start from a fixed seed, so the same
 * fields give the same tuft.
 */
#include "art/flora/tuft.h"

#include "engine/math/random.h"

namespace vq::art {

MeshData TuftMesh::Geometry() const {
    constexpr float kGoldenAngle = 137.5f;
    MeshData mesh;
    Random random(7);
    const auto add = [&](Vec3 position, Vec4 extra = Vec4(0)) {
        mesh.positions.push_back(position);
        mesh.extras.push_back(extra);
        return mesh.VertexCount() - 1;
    };

    const int stalks = blades + blooms;
    for (int i = 0; i < stalks; ++i) {
        const Vec3 outward = Euler(0, i * kGoldenAngle, 0) * kForward;
        // The square root spreads the roots evenly over the disc. As blooms come after the blades,
        // they stand towards the rim: with 10 blades and 2 blooms the first is at 0.94 of the
        // radius.
        const Vec3 root = outward * radius * std::sqrt((i + 0.5f) / stalks);
        const Vec3 side = Euler(0, random.Range(0.0f, 360.0f), 0) * kRight * bladeWidth / 2.0f;
        const Vec3 lean = outward * random.Range(0.05f, 0.4f);
        const Vec3 tip = root + (kUp + lean) * height * random.Range(0.65f, 1.0f);
        const uint32_t first = add(root - side);
        add(tip);
        mesh.AddTriangle(first, first + 1, add(root + side));
        if (i < blades) continue;

        const Quat nod = FromToRotation(kUp, kUp + outward * 0.8f);
        for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
            add(tip + nod * Vec3(corner.x, 0, corner.y) * bloomRadius, Vec4(corner, 1, 0));
        // The stalk took the first three vertices, so the bloom's corners are the next four.
        mesh.AddQuad(first + 3, first + 4, first + 5, first + 6);
    }
    return mesh;
}

}  // namespace vq::art
