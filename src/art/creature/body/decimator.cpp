/*
 * Simplifies a half body by edge collapses, cheapest first. The constructor gives each point the
 * summed error quadrics of its triangles and queues every edge; ReduceTo pops candidates, skips
 * the outdated, tests the rest and applies those that pass, and each one applied queues the edges
 * around the merged point anew. Mesh and queue persist between calls, so a later call can only
 * thin further.
 */
#include "art/creature/body/decimator.h"

#include <algorithm>
#include <utility>

namespace vq::art {
namespace {

constexpr double kLengthCost = 0.0012;   ///< Of an edge's squared length, beside squared distance from the skin.
constexpr float kLeastAlignment = 0.3f;  ///< Cosine of the most that a collapse may turn a triangle.

Vec3 AreaVector(Vec3 a, Vec3 b, Vec3 c) {
    return glm::cross(b - a, c - a);
}
bool Has(const Surface::Triangle& triangle, uint32_t point) {
    return std::ranges::find(triangle, point) != triangle.end();
}

}  // namespace

Decimator::Decimator(HalfShell shell, const std::vector<float>& care)
    : shell_(std::move(shell)), points_(shell_.positions.size()), liveTriangles_(shell_.triangles.size()) {
    const std::vector<Vec3>& at = shell_.positions;
    for (Point& point : points_) point.triangles.reserve(12);
    for (uint32_t index = 0; index < shell_.triangles.size(); ++index) {
        const Surface::Triangle& t = shell_.triangles[index];
        const Vec3 facing = AreaVector(at[t[0]], at[t[1]], at[t[2]]);
        const float area = std::max(glm::length(facing), 1e-12f);
        // The plane as unit normal and offset, so that p · (quadric * p) is the squared distance
        // of p from it. For the plane z = 2 this is (0, 0, 1, -2), and a point at z = 5 scores 3 *
        // 3 = 9.
        const glm::dvec4 plane(facing / area, -glm::dot(facing / area, at[t[0]]));
        const glm::dmat4 quadric = glm::outerProduct(plane, plane);
        for (uint32_t corner : t) {
            // Weighting by area keeps many tiny triangles from outvoting a large one, and care
            // makes a point dearer to move.
            points_[corner].quadric += quadric * double(area * care[corner]);
            points_[corner].area += area * care[corner];
            points_[corner].triangles.push_back(index);
        }
    }
    for (uint32_t point = 0; point < points_.size(); ++point) {
        FindNeighbours(point, ring_);
        // Both ends see the edge, so only the lower-numbered one offers it.
        for (uint32_t neighbour : ring_)
            if (neighbour > point) Offer(point, neighbour);
    }
}

void Decimator::FindNeighbours(uint32_t point, std::vector<uint32_t>& found) const {
    found.clear();
    for (uint32_t triangle : points_[point].triangles)
        for (uint32_t corner : shell_.triangles[triangle])
            if (corner != point && std::ranges::find(found, corner) == found.end()) found.push_back(corner);
}

void Decimator::Offer(uint32_t a, uint32_t b) {
    // After this, a is on the seam if either end is. As a is the point kept, a seam point is
    // dropped only into another seam point.
    if (OnSeam(b)) std::swap(a, b);
    const Vec3 from = shell_.positions[a], to = shell_.positions[b];
    const float area = points_[a].area + points_[b].area;
    // A lone seam end stays put, or the open edge would leave the mirror plane. Otherwise the
    // larger area pulls harder: areas of 1 and 3 put the point three quarters of the way to b.
    const Vec3 position = OnSeam(a) && !OnSeam(b) ? from : glm::mix(from, to, points_[b].area / area);
    const glm::dvec4 p(position, 1);
    const double error = glm::dot(p, points_[a].quadric * p + points_[b].quadric * p);
    const double cost = error + kLengthCost * area * glm::dot(to - from, to - from);
    queue_.push({float(cost), a, b, points_[a].version + points_[b].version, position});
}

// Tests a collapse against the mesh as it is now, since neighbours may have moved after it was
// queued without changing the versions of its two ends.
bool Decimator::KeepsSurfaceSound(const Collapse& collapse) {
    int sharedTriangles = 0;
    for (const uint32_t moved : {collapse.kept, collapse.dropped}) {
        for (uint32_t index : points_[moved].triangles) {
            const Surface::Triangle& t = shell_.triangles[index];
            if (Has(t, collapse.kept) && Has(t, collapse.dropped)) {
                // Both ends list the shared triangles, so they are counted on the first pass only.
                // They vanish in the collapse and need no test for turning.
                sharedTriangles += moved == collapse.kept;
                continue;
            }
            const auto before = [&](int i) { return shell_.positions[t[i]]; };
            const auto after = [&](int i) { return t[i] == moved ? collapse.position : before(i); };
            const Vec3 was = AreaVector(before(0), before(1), before(2)),
                       now = AreaVector(after(0), after(1), after(2));
            // The cosine test written without a division; it refuses a turn of more than about 73
            // degrees, and so any flip.
            if (glm::dot(was, now) < kLeastAlignment * glm::length(was) * glm::length(now)) return false;
            // A triangle flat in the mirror plane would become a wall inside the mirrored body.
            if (after(0).x == 0 && after(1).x == 0 && after(2).x == 0) return false;
        }
    }
    // Here both ends are on the seam. An edge of the open border has one triangle; one with two
    // runs across the skin, and collapsing it would pinch the border together.
    if (OnSeam(collapse.dropped) && sharedTriangles != 1) return false;

    // A neighbour in common that is not across a shared triangle would be pinched.
    FindNeighbours(collapse.kept, ring_);
    FindNeighbours(collapse.dropped, otherRing_);
    // An inner edge has two shared triangles and so must have exactly two neighbours in common; a
    // border edge has one of each.
    return std::ranges::count_if(ring_, [&](uint32_t point) { return std::ranges::count(otherRing_, point) > 0; }) ==
           sharedTriangles;
}

void Decimator::Apply(const Collapse& collapse) {
    Point &kept = points_[collapse.kept], &dropped = points_[collapse.dropped];
    // Taking the list out first lets the erase below run without disturbing this loop, and leaves
    // the dropped point without triangles, which is how Remainder knows to skip it.
    for (uint32_t index : std::exchange(dropped.triangles, {})) {
        Surface::Triangle& triangle = shell_.triangles[index];
        if (Has(triangle, collapse.kept)) {
            for (uint32_t corner : triangle) std::erase(points_[corner].triangles, index);
            --liveTriangles_;
        } else {
            std::ranges::replace(triangle, collapse.dropped, collapse.kept);
            kept.triangles.push_back(index);
        }
    }
    shell_.positions[collapse.kept] = collapse.position;
    kept.quadric += dropped.quadric;
    kept.area += dropped.area;
    // Outdates every queued collapse that names either point, in place of searching the queue for
    // them.
    ++kept.version;
    ++dropped.version;
    FindNeighbours(collapse.kept, ring_);
    for (uint32_t neighbour : ring_) Offer(collapse.kept, neighbour);
}

// May stop above the count asked for when the queue runs dry. A refused collapse is not queued
// again until one of its ends is merged with another point.
HalfShell Decimator::ReduceTo(size_t triangleCount) {
    while (liveTriangles_ > triangleCount && !queue_.empty()) {
        const Collapse collapse = queue_.top();
        queue_.pop();
        // Versions only grow, so the sums match only if neither end has changed.
        const bool current = collapse.versions == points_[collapse.kept].version + points_[collapse.dropped].version;
        if (current && KeepsSurfaceSound(collapse)) Apply(collapse);
    }
    return Remainder();
}

HalfShell Decimator::Remainder() const {
    HalfShell remainder;
    std::vector<uint32_t> renumbered(points_.size());
    for (uint32_t point = 0; point < points_.size(); ++point) {
        if (points_[point].triangles.empty()) continue;
        renumbered[point] = uint32_t(remainder.positions.size());
        remainder.positions.push_back(shell_.positions[point]);
        for (uint32_t index : points_[point].triangles) {
            const Surface::Triangle& t = shell_.triangles[index];
            // Each triangle is listed by three points but written once, at its highest corner,
            // when all three have their new numbers: corners 4, 9 and 7 are written at point 9.
            if (point == std::ranges::max(t))
                remainder.triangles.push_back({renumbered[t[0]], renumbered[t[1]], renumbered[t[2]]});
        }
    }
    return remainder;
}

}  // namespace vq::art
