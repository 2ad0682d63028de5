/*
 * Evaluates a smooth curve through keys and reads such curves from content. AddKey keeps the keys
 * sorted with no two at the same time, and Evaluate depends on that for its binary search and for
 * dividing by the gap between neighbours. ReadCurve fills in slopes that content leaves out, so
 * that plain pairs join up as straight lines.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace vq {

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key);
}

Curve Curve::Linear(float fromTime, float from, float toTime, float to) {
    // The two times must differ, since the slope divides by their gap.
    const float slope = (to - from) / (toTime - fromTime);
    return {{fromTime, from, slope, slope}, {toTime, to, slope, slope}};
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key later than time, so a time exactly on a key starts the segment after it.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& from = next[-1];
    if (next == keys_.end()) return from.value;
    const float span = next->time - from.time, t = (time - from.time) / span, u = 1 - t;
    // Slopes are per unit of time and t runs from 0 to 1, hence the factor span. Between (0, 0)
    // and (2, 4) with slopes of 2, time 1 gives 0.5 + 1.5 = 2.
    return u * u * ((1 + 2 * t) * from.value + t * span * from.slopeOut) +
           t * t * ((1 + 2 * u) * next->value - u * span * next->slopeIn);
}

void Curve::AddKey(Key key) {
    const auto place = std::ranges::lower_bound(keys_, key.time, {}, &Key::time);
    if (place != keys_.end() && place->time == key.time) {
        *place = key;
    } else {
        keys_.insert(place, key);
    }
}

void ReadCurve(Curve& value, const Json& source, Reader&) {
    value = {};
    if (source.IsNumber()) return value.AddKey({0, float(source.AsNumber())});
    const Json::List& keys = source.AsList();
    // Checked first, because the lambdas below read the time and value of each key without looking
    // at its length.
    for (const Json& key : keys) {
        if (key.AsList().size() < 2 || key.AsList().size() > 4) key.Fail("expected [time, value] and up to two slopes");
    }
    const auto number = [&](size_t key, size_t index) { return float(keys[key].AsList()[index].AsNumber()); };
    // The slope of the straight line to the next key, or 0 after the last. The loop calls it for
    // each key, so times that do not rise are caught even where slopes are given.
    const auto slopeAfter = [&](size_t key) {
        if (key + 1 >= keys.size()) return 0.0f;
        if (number(key + 1, 0) <= number(key, 0)) keys[key + 1].Fail("the keys' times must rise");
        return (number(key + 1, 1) - number(key, 1)) / (number(key + 1, 0) - number(key, 0));
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        Curve::Key key{number(i, 0), number(i, 1), i ? slopeAfter(i - 1) : 0, slopeAfter(i)};
        if (const size_t size = keys[i].AsList().size(); size > 2) {
            key.slopeIn = number(i, 2);
            // With three numbers this is index 2 again, so one slope serves both sides; with four
            // it is index 3.
            key.slopeOut = number(i, size - 1);
        }
        value.AddKey(key);
    }
}

}  // namespace vq
