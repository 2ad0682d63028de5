#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace vq {

class AnimalController;

/// A button of an animal.
struct NamedInput {
    std::string name;
    Key key = Key::None;
    bool toggle = false;  ///< Each press flips the value. Otherwise it is on while held.
    RECORD(NamedInput, name, key, toggle);

    /// Writing it tells nobody, which is how what it switches keeps it true.
    bool value = false;
    bool held = false;
    Event<bool> changed;

    void Set(bool to) {
        if (std::exchange(value, to) != to) changed.Raise(to);
    }
};

/// Steers the animal on its object in every frame. The game derives from it to say where the input comes from.
///
/// The controller answers to "Sprint", "Faster" and "Slower", and each state to the input that it names.
class AnimalInput : public Component {
public:
    std::vector<NamedInput> inputs;
    COMPONENT(AnimalInput, inputs);

    /// Null when there is none of that name.
    NamedInput* Find(std::string_view name);
    /// A name that it does not have is ignored.
    void Set(std::string_view name, bool value);

    void OnFrame() override;
    void OnDisable() override;

private:
    /// (side, up, forward).
    virtual Vec3 ReadAxes() const = 0;
    virtual bool IsHeld(const NamedInput& input) const = 0;
};

}  // namespace vq
