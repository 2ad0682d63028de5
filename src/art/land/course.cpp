/*
 * Turns a few given points into a dense chain of short straight pieces, and answers questions
 * about places by walking that chain. The constructor also keeps the chain's bounding box, with
 * which MayReach can rule out far places before the slower walks. Inside builds on NearestTo for
 * its distance and adds only the sign.
 */
#include "art/land/course.h"

#include <algorithm>
#include <cmath>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/terrain/grid.h"

namespace vq::art {
namespace {

std::vector<Vec3> AtSeaLevel(const std::vector<Vec2>& places) {
    std::vector<Vec3> points;
    for (Vec2 place : places) points.emplace_back(place.x, 0, place.y);
    return points;
}

}  // namespace

Course::Course(const std::vector<Vec2>& through, bool loop, float step) : Course(AtSeaLevel(through), loop, step) {}

Course::Course(const std::vector<Vec3>& through, bool loop, float step) {
    if (through.empty()) return;
    const int count = int(through.size());
    // A span's curve also needs the points before and after it. A loop wraps round, so with three
    // points -1 means 2 and 4 means 1; an open line repeats its end points.
    const auto given = [&](int i) { return through[size_t(loop ? (i + count) % count : std::clamp(i, 0, count - 1))]; };
    const int spans = loop ? count : count - 1;
    for (int span = 0; span < spans; ++span) {
        const Vec3 from = given(span), to = given(span + 1);
        // Rounds down, so pieces may be longer than the step: 25 with a step of 10 gives two of
        // 12.5. Points closer together than a step still get one piece.
        const int pieces = std::max(1, int(glm::distance(from, to) / step));
        for (int piece = 0; piece < pieces; ++piece) {
            const float share = float(piece) / float(pieces);
            Vec3 point = glm::catmullRom(given(span - 1), from, to, given(span + 2), share);
            point.y = glm::mix(from.y, to.y, share);
            points_.push_back(point);
        }
    }
    // Each span leaves out its end, which the next one adds as its start. The last end is added
    // here, and for a loop that is the first point again.
    points_.push_back(given(spans));
    for (Vec3 point : points_) {
        low_ = glm::min(low_, PlaceOf(point));
        high_ = glm::max(high_, PlaceOf(point));
    }
}

Course::Nearest Course::NearestTo(Vec2 place) const {
    float leastSquared = 1e12f, height = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        // The last point is paired with itself, so a line of one point still has a distance. The
        // small term below keeps that from dividing by zero.
        const Vec3 from = points_[i], to = points_[std::min(i + 1, points_.size() - 1)];
        const Vec2 along = PlaceOf(to - from), offset = place - PlaceOf(from);
        const float share = std::clamp(glm::dot(offset, along) / (glm::dot(along, along) + 1e-6f), 0.0f, 1.0f);
        const Vec2 gap = offset - along * share;
        if (const float squared = glm::dot(gap, gap); squared < leastSquared) {
            leastSquared = squared;
            height = glm::mix(from.y, to.y, share);
        }
    }
    return {std::sqrt(leastSquared), height};
}

float Course::Inside(Vec2 place) const {
    bool inside = false;
    for (size_t i = 1; i < points_.size(); ++i) {
        const Vec2 a = PlaceOf(points_[i - 1]), b = PlaceOf(points_[i]);
        // Counts the pieces crossed on the way towards greater x; an odd number means inside. The
        // first test also rules out level pieces, for which the division would fail.
        if ((a.y > place.y) != (b.y > place.y) && place.x < glm::mix(a.x, b.x, (place.y - a.y) / (b.y - a.y)))
            inside = !inside;
    }
    const float distance = NearestTo(place).distance;
    return inside ? distance : -distance;
}

float Course::SheetHeight(Vec2 place) const {
    float sum = 0, total = 0;
    for (Vec3 point : points_) {
        const Vec2 gap = place - PlaceOf(point);
        // The 400 keeps the weight finite on a point and smooths the sheet within some 20 units: a
        // point 20 away still weighs a quarter of one right here.
        const float squared = glm::dot(gap, gap) + 400;
        const float weight = 1 / (squared * squared);
        sum += point.y * weight;
        total += weight;
    }
    return sum / total;
}

bool Course::MayReach(Vec2 place, float reach) const {
    // Measures to the box, so a yes may still be too far from the line itself, while a no is
    // final.
    return glm::distance(place, glm::clamp(place, low_, high_)) <= reach;
}

}  // namespace vq::art
