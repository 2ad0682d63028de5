/*
 * Moves an object along joined Bezier curves at a pace set by their measured lengths. OnSceneStart
 * measures the segments once, while OnFrame reads the points again, so moving a point bends the
 * path but leaves the timing as it was.
 */
#include "game/samples/curves/bezier_flight.h"

#include "base/error.h"
#include "engine/math/rotation.h"
#include "game/world/splines/bezier.h"

namespace vq {

std::vector<Vec3> BezierFlight::Positions() const {
    std::vector<Vec3> positions;
    for (const SceneObject* point : points) {
        if (point) positions.push_back(point->Position());
    }
    return positions;
}

void BezierFlight::OnSceneStart() {
    if (points.size() < 4 || points.size() % 3 != 1)
        throw InputError("{}: `points` needs 3 for each segment and one more, not {}", Object().FullName(),
                         points.size());
    const std::vector<Vec3> p = Positions();
    length_ = Bezier::GetTotalLenght(p);
    for (size_t first = 0; first + 3 < p.size(); first += 3)
        lengths_.push_back(Bezier::BezierSingleLength({p[first], p[first + 1], p[first + 2], p[first + 3]}));
}

void BezierFlight::OnFrame() {
    const std::vector<Vec3> p = Positions();
    // Positions leaves out null points, so a missing one makes the counts differ and the flight
    // stands still.
    if (length_ <= 0 || p.size() != points.size()) return;
    phase = std::fmod(phase + speed * Time::Delta() / length_, 1.0f);
    float along = phase * length_;
    // With lengths 6 and 4, a phase of 0.75 is 7.5 along: 6 come off, leaving 1.5 in the second
    // segment, so `t` is 0.375 and its points start at index 3.
    size_t segment = 0;
    while (segment + 1 < lengths_.size() && along > lengths_[segment]) along -= lengths_[segment++];
    const float t = lengths_[segment] > 0 ? along / lengths_[segment] : 0;
    const Vec3* s = &p[3 * segment];
    const Vec3 heading = Bezier::GetFirstDerivative(s[0], s[1], s[2], s[3], t);
    Object().SetPose(Bezier::GetPoint(s[0], s[1], s[2], s[3], t), LookRotation(Normalize(heading), kUp));
}

}  // namespace vq
