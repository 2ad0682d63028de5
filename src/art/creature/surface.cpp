/*
 * Stitches rows of skinned points into triangle sheets, smooths them and doubles a right half into
 * a whole. The points come first, since StitchRows() joins everything the surface holds;
 * SmoothNormals() then reads the triangles, and Mirror() copies points, normals and triangles as
 * they stand at that moment. Skins blend within four bone slots.
 */
#include "art/creature/surface.h"

#include <algorithm>

#include "art/creature/creature.h"

namespace vq::art {

// Mixing a skin of bone 2 with one of bone 5 at t = 0.25 gives them the weights 0.75 and 0.25.
Skin Skin::Mix(const Skin& a, const Skin& b, float t) {
    Skin mixed = a;
    for (float& weight : mixed.weights) weight *= 1 - t;
    for (int i = 0; i < 4; ++i) mixed.Add(b.bones[i], b.weights[i] * t);
    mixed.Normalize();
    return mixed;
}

void Skin::Add(int bone, float weight) {
    // An unused slot holds bone 0 at weight 0, so it is replaced before any bone that carries
    // weight.
    if (const auto known = std::ranges::find(bones, bone); known != bones.end()) {
        weights[known - bones.begin()] += weight;
    } else if (const auto weakest = std::ranges::min_element(weights); *weakest < weight) {
        bones[weakest - weights.begin()] = bone;
        *weakest = weight;
    }
}

void Skin::Normalize() {
    const float sum = weights[0] + weights[1] + weights[2] + weights[3];
    for (float& weight : weights) weight /= sum;
}

void Surface::StitchRows(int columns, bool closed) {
    // The last row starts no strip of its own: 12 points in columns of 4 give strips at 0 and 4.
    for (uint32_t row = 0; row + columns < points.size(); row += columns) {
        for (int column = 0; column < (closed ? columns : columns - 1); ++column) {
            const uint32_t a = row + column, b = row + (column + 1) % columns;
            for (const Triangle& t : {Triangle{a, b, b + columns}, Triangle{a, b + columns, a + columns}}) {
                // A row that has shrunk to a point leaves half of its triangles without area.
                const Vec3 p = points[t[0]].position, q = points[t[1]].position, r = points[t[2]].position;
                if (p != q && q != r && r != p) triangles.push_back(t);
            }
        }
    }
}

void Surface::SmoothNormals() {
    std::vector<Vec3> sums(points.size(), Vec3(0));
    for (const Triangle& t : triangles) {
        const Vec3 corner = points[t[0]].position;
        // Twice the triangle's area in length, so large triangles count for more in the sum.
        const Vec3 area = glm::cross(points[t[1]].position - corner, points[t[2]].position - corner);
        for (uint32_t index : t) sums[index] += area;
    }
    for (size_t i = 0; i < points.size(); ++i)
        if (glm::dot(sums[i], sums[i]) > 0) points[i].normal = glm::normalize(sums[i]);
}

void Surface::Append(const Surface& other) {
    const auto first = uint32_t(points.size());
    points.insert(points.end(), other.points.begin(), other.points.end());
    for (const Triangle& t : other.triangles) triangles.push_back({first + t[0], first + t[1], first + t[2]});
}

void Surface::Mirror(const Creature& creature) {
    Surface left = *this;
    for (SurfacePoint& point : left.points) {
        point.position = OnSide(point.position, Side::Left);
        point.normal = OnSide(point.normal, Side::Left);
        for (int& bone : point.skin.bones) bone = creature.Twin(bone);
    }
    // Reflection reverses the winding; swapping two corners turns the faces outwards again.
    for (Triangle& t : left.triangles) std::swap(t[1], t[2]);
    Append(left);
}

}  // namespace vq::art
