#pragma once

#include <string>
#include <vector>

#include "base/name_id.h"

namespace vq {

/// The values that steer a controller. Every kind is held as a number; true is 1.
class AnimatorParameters {
public:
    static constexpr int kNone = -1;

    void Declare(NameId name, float value, bool isTrigger = false);
    /// The index of a parameter, or `kNone`.
    int Find(NameId name) const;
    /// The index of a parameter that a controller mentions, or `kNone` for the empty name.
    /// Throws if it is not declared.
    int Require(const std::string& name) const;

    float& operator[](int index) { return entries_[index].value; }
    float operator[](int index) const { return entries_[index].value; }
    /// Clears the parameter if it is a trigger.
    void Consume(int index);

private:
    struct Entry {
        NameId name;
        float value;
        bool isTrigger;
    };
    std::vector<Entry> entries_;
};

/// A test of one parameter, written "Grounded", "not Grounded" or "Speed > 2" (also <, ==, !=).
class AnimatorCondition {
public:
    /// Throws if `text` has another form or names an undeclared parameter.
    AnimatorCondition(const std::string& text, const AnimatorParameters& parameters);

    bool Holds(const AnimatorParameters& parameters) const;
    int Parameter() const { return parameter_; }

private:
    enum class Test { Above, Below, Equal, Unequal };

    int parameter_ = AnimatorParameters::kNone;
    Test test_ = Test::Unequal;
    float value_ = 0;
};

}  // namespace vq
