/*
 * Assembles a part from the creature's skin and the shapes it wears, then packs the result into a
 * skinned mesh for each level of detail. Meshes and bone boxes are kept after their first use,
 * while `BuildSurface` does its work anew on each call.
 */
#include "art/creature/creature_part.h"

#include "engine/render/mesh.h"

namespace vq::art {
namespace {

/// Packs the points as content/shaders/creature.glsl unpacks them.
MeshData ToMeshData(const Surface& surface, const Skeleton& skeleton) {
    MeshData data;
    for (const SurfacePoint& point : surface.points) {
        const auto& [bones, weights] = point.skin;
        data.positions.push_back(point.position);
        data.normals.push_back(point.normal);
        data.colors.push_back(Color::From(Vec4(point.color, point.dye)));
        data.uvs.emplace_back(point.tone, point.mark);
        // Each index is cut to a byte, so bones beyond 255 can't be addressed.
        data.boneIndices.push_back({uint8_t(bones[0]), uint8_t(bones[1]), uint8_t(bones[2]), uint8_t(bones[3])});
        data.boneWeights.emplace_back(weights[0], weights[1], weights[2], weights[3]);
    }
    for (const Surface::Triangle& t : surface.triangles) data.AddTriangle(t[0], t[1], t[2]);
    data.bindPoses = skeleton.BindPoses();
    return data;
}

}  // namespace

Surface CreaturePart::BuildSurface(int level) const {
    if (!creature) throw InputError("a creature's part needs its `creature`");
    // A copy, so that appending the shapes leaves the creature's own kept surface as it was.
    Surface whole = body ? creature->Body(level) : Surface();
    const auto add = [&](const auto& shapes) {
        for (const auto& shape : shapes) {
            // A shape with `lastLevel` 1 shows at levels 0 and 1 and is gone from 2.
            if (level > shape.lastLevel) continue;
            Surface surface = shape.Build(*creature, level);
            if (shape.mirror) surface.Mirror(*creature);
            whole.Append(surface);
        }
    };
    add(strands);
    add(beads);
    add(eyes);
    add(drapes);
    add(feathers);
    add(membranes);
    return whole;
}

const std::shared_ptr<Mesh>& CreaturePart::MeshAt(int level) const {
    if (!meshes_[level]) {
        // Runs before the creature is dereferenced below, so a part without one throws here.
        const Surface surface = BuildSurface(level);
        meshes_[level] = std::make_shared<Mesh>(ToMeshData(surface, *creature->Bones()));
    }
    return meshes_[level];
}

const std::vector<CreaturePart::BoneBounds>& CreaturePart::BoundsByBone() const {
    if (!boundsByBone_.empty()) return boundsByBone_;
    for (const SurfacePoint& point : BuildSurface(0).points) {
        // The bone with the largest weight claims the whole point; on a tie the first one listed
        // does.
        const int bone = point.skin.bones[std::ranges::max_element(point.skin.weights) - point.skin.weights.begin()];
        const auto known = std::ranges::find(boundsByBone_, bone, &BoneBounds::bone);
        BoneBounds& entry = known != boundsByBone_.end() ? *known : boundsByBone_.emplace_back(BoneBounds{bone, {}});
        // Subtracting the rest position is the full change into the bone's space, because bones
        // rest unrotated.
        entry.bounds.Enclose(point.position - creature->RestPosition(bone));
    }
    return boundsByBone_;
}

}  // namespace vq::art
