#include "art/sky/cloud_mesh.h"

#include "art/shapes/mesh_builder.h"
#include "base/error.h"
#include "engine/math/random.h"

namespace vq::art {
namespace {

struct Billow {
    Vec3 centre;
    float radius;
};

/// Above 1 inside the cloud. The billows blend as metaballs do, so that they meet without creases.
float Density(std::span<const Billow> billows, Vec3 point) {
    float sum = 0;
    for (const Billow& billow : billows) {
        const float share = Length(point - billow.centre) / billow.radius;
        sum += std::exp(-6 * (share * share - 1));
    }
    return sum;
}

}  // namespace

MeshData CloudMesh::Geometry() const {
    if (billows < 3 || size.x <= 0 || size.y <= 0 || size.z <= 0)
        throw InputError("a cloud needs a positive size and three billows or more");
    // One heap in the middle, a ring of them round it, and a few smaller ones hanging below.
    Random random(seed);
    const Vec3 half = size / 2.0f;
    const float width = std::min(half.x, half.z);
    const float low = top - size.y;
    std::vector<Billow> heaps{{{0, top - width * 0.45f, 0}, width * 0.62f}};
    const int ring = billows - billows / 4 - 1;
    for (int i = 0; i < billows - 1; ++i) {
        const bool hanging = i >= ring;
        const float angle =
            2 * kPi * float(i) / float(hanging ? billows - 1 - ring : ring) + random.Range(-0.25f, 0.25f);
        const float out = hanging ? random.Range(0.15f, 0.35f) : random.Range(0.6f, 0.74f);
        const float radius = width * (hanging ? random.Range(0.3f, 0.38f) : random.Range(0.3f, 0.4f));
        const float height = hanging ? low + radius * 0.9f : top - radius * random.Range(0.55f, 0.8f);
        heaps.push_back({Vec3(std::cos(angle) * half.x * out, height, std::sin(angle) * half.z * out), radius});
    }

    // Each point of a sphere round the middle is pushed out along its ray to where the billows end.
    const Vec3 middle(0, (top + low) / 2, 0);
    const float reach = Length(half) * 1.6f;
    MeshData mesh = Surface(64, 32, [&](Vec2 uv) {
        const float around = 2 * kPi * uv.x, up = kPi * (uv.y - 0.5f);
        const Vec3 way(std::cos(around) * std::cos(up), std::sin(up), std::sin(around) * std::cos(up));
        float inside = 0, outside = reach;
        for (int step = 0; step < 24; ++step) {
            const float mid = (inside + outside) / 2;
            (Density(heaps, middle + way * mid) > 1 ? inside : outside) = mid;
        }
        Vec3 point = middle + way * inside;
        // What rises over the top is pressed down into low swells, so that a horse can stand on it.
        if (point.y > top) point.y = top + (point.y - top) * 0.3f;
        return point;
    });
    SmoothNormals(mesh);
    mesh.colors.resize(mesh.VertexCount());
    for (uint32_t i = 0; i < mesh.VertexCount(); ++i) {
        const float lift = SmoothStep(-0.7f, 0.6f, mesh.normals[i].y);
        mesh.colors[i] = Lerp(under, sky, lift * 0.8f + 0.2f * SmoothStep(low, top, mesh.positions[i].y));
    }
    return mesh;
}

}  // namespace vq::art
