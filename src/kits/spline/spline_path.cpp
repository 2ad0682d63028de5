/*
 * Turns knots into a dense list of samples, each with its distance from the start, and answers
 * lookups from that list. Building fits a cubic to each span and walks it in small steps. A lookup
 * turns the share into a distance and blends the two samples around it, while the search for the
 * nearest place goes back from a point to a distance to a share.
 */
#include "kits/spline/spline_path.h"

#include <algorithm>

namespace vq {
namespace {

constexpr int kSamplesPerSpan = 24;

/// The way in which the path passes knot `index`: halfway between the ways in and out. Unlike the line between its
/// neighbours, that makes no loops where a short span meets a long one.
Vec3 HeadingAt(std::span<const SplinePath::Knot> knots, int index, bool closed) {
    const int count = static_cast<int>(knots.size());
    // For 4 knots, index -1 means knot 3 on a closed path and knot 0 on an open one.
    const auto at = [&](int i) { return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)].position; };
    return Normalize(Normalize(at(index) - at(index - 1)) + Normalize(at(index + 1) - at(index)));
}

}  // namespace

SplinePath::SplinePath(std::span<const Knot> knots, bool closed) : closed_(closed) {
    if (knots.empty()) return;
    const int count = static_cast<int>(knots.size());
    samples_[0] = {knots[0].position, HeadingAt(knots, 0, closed), knots[0].up};

    for (int span = 0; span < (closed ? count : count - 1); ++span) {
        const Knot& from = knots[span];
        const Knot& to = knots[(span + 1) % count];
        const Vec3 chord = to.position - from.position;
        // Headings have no regard for distance, so the chord's length scales them to suit short
        // and long spans alike.
        const Vec3 leaving = HeadingAt(knots, span, closed) * vq::Length(chord);
        const Vec3 arriving = HeadingAt(knots, span + 1, closed) * vq::Length(chord);
        // At s = 1 these terms add up to the chord and their slope to `arriving`, so spans meet
        // without a kink.
        const Vec3 square = 3.0f * chord - 2.0f * leaving - arriving;
        const Vec3 cube = leaving + arriving - 2.0f * chord;

        for (int step = 1; step <= kSamplesPerSpan; ++step) {
            const float s = static_cast<float>(step) / kSamplesPerSpan;
            const Vec3 position = from.position + s * (leaving + s * (square + s * cube));
            const float stride = Distance(samples_.back().position, position);
            // Points that coincide are left out, because `NearestParameter` divides by the squared
            // length between neighbours.
            if (stride < 1e-5f) continue;
            const Vec3 tangent = Normalize(leaving + s * (2.0f * square + 3 * s * cube));
            samples_.push_back({position, tangent, Lerp(from.up, to.up, SmoothStep(0, 1, s)), Length() + stride});
        }
    }
}

float SplinePath::DistanceToParameter(float distance) const {
    return Length() > 0 ? Clamp(distance / Length(), -1, 1) : 0;
}

Quat SplinePath::RotationAt(float t) const {
    const Sample sample = SampleAt(t);
    return LookRotation(sample.tangent, sample.up);
}

float SplinePath::NearestParameter(Vec3 point) const {
    // A distance along the path, until the return makes it a share.
    float nearest = 0;
    float leastSquared = kInfinity;
    for (size_t i = 1; i < samples_.size(); ++i) {
        const Sample& from = samples_[i - 1];
        const Vec3 along = samples_[i].position - from.position;
        const float share = Clamp01(Dot(point - from.position, along) / LengthSquared(along));
        const float squared = LengthSquared(from.position + along * share - point);
        if (squared >= leastSquared) continue;
        leastSquared = squared;
        nearest = Lerp(from.distance, samples_[i].distance, share);
    }
    return DistanceToParameter(nearest);
}

SplinePath::Sample SplinePath::SampleAt(float t) const {
    const float distance = (closed_ ? Repeat(t, 1) : Clamp01(t)) * Length();
    // The first sample lies at 0, so whatever is found has one before it. At the very end nothing
    // lies beyond, and the last sample serves.
    const auto after = std::ranges::upper_bound(samples_, distance, {}, &Sample::distance);
    if (after == samples_.end()) return samples_.back();
    const Sample& before = *(after - 1);
    const float share = InverseLerp(before.distance, after->distance, distance);
    return {Lerp(before.position, after->position, share), Lerp(before.tangent, after->tangent, share),
            Lerp(before.up, after->up, share), distance};
}

}  // namespace vq
