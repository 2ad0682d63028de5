/*
 * Holds parameters as floats in a list and tests them with conditions parsed from text. A name is
 * resolved to its position once, and reading, testing and clearing then go by index. Entries are
 * only ever appended, so an index stays valid, also in a copy of the list.
 */
#include "engine/animation/animator_parameters.h"

#include <algorithm>
#include <charconv>

#include "base/error.h"

namespace vq {

void AnimatorParameters::Declare(NameId name, float value, bool isTrigger) {
    entries_.push_back({name, value, isTrigger});
}

int AnimatorParameters::Find(NameId name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    return found == entries_.end() ? kNone : static_cast<int>(found - entries_.begin());
}

int AnimatorParameters::Require(const std::string& name) const {
    if (name.empty()) return kNone;
    const int index = Find(name);
    if (index == kNone) throw InputError("the parameter '{}' is not among floats, ints, bools or triggers", name);
    return index;
}

void AnimatorParameters::Consume(int index) {
    if (entries_[index].isTrigger) entries_[index].value = 0;
}

// A bare name keeps the default test, unequal to 0, and "not" makes it equal to 0. In "Speed > 2"
// the sign is found at 5, the number is read from 8, and the first 5 characters are the name.
AnimatorCondition::AnimatorCondition(const std::string& text, const AnimatorParameters& parameters) {
    static constexpr std::pair<std::string_view, Test> kSigns[] = {
        {" > ", Test::Above}, {" < ", Test::Below}, {" == ", Test::Equal}, {" != ", Test::Unequal}};
    constexpr std::string_view kNot = "not ";

    std::string name = text;
    bool valid = true;
    if (text.starts_with(kNot)) {
        name = text.substr(kNot.size());
        test_ = Test::Equal;
    } else {
        for (const auto& [sign, test] : kSigns) {
            const size_t at = text.find(sign);
            if (at == std::string::npos) continue;
            const char* end = text.data() + text.size();
            const auto read = std::from_chars(text.data() + at + sign.size(), end, value_);
            // The number must reach the end of the text, so "2x" fails.
            valid = read.ec == std::errc() && read.ptr == end;
            name = text.substr(0, at);
            test_ = test;
        }
    }
    // Signs without spaces end here too: "Speed>2" matches no sign, stays whole as the name and is
    // refused for its ">".
    if (!valid || name.empty() || name.find_first_of(" <>=!") != std::string::npos) {
        throw InputError("'{}' is no condition; write 'Name', 'not Name' or 'Name > 2' (also <, ==, !=)", text);
    }
    parameter_ = parameters.Require(name);
}

bool AnimatorCondition::Holds(const AnimatorParameters& parameters) const {
    const float value = parameters[parameter_];
    if (test_ == Test::Above) return value > value_;
    if (test_ == Test::Below) return value < value_;
    // For `Unequal` the right side is false, which inverts the exact comparison.
    return (value == value_) == (test_ == Test::Equal);
}

}  // namespace vq
