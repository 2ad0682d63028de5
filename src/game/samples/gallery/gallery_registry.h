#pragma once

#include "engine/ui/image.h"

namespace vq {

/// Gives the gallery's key-bound widgets something to command and to show: a lamp that a switch lights, a flag that a
/// two-way button hoists and lowers, and the seconds for which the gallery has been open.
class GalleryRegistry : public Component {
public:
    Ref<SceneObject> lamp;  ///< Shown while the command "gallerylamp" was last given true.
    Ref<Image> flag;        ///< Hoisted by "galleryhoist" and lowered by "gallerylower", by its fill.
    COMPONENT(GalleryRegistry, lamp, flag);

private:
    void OnCreate() override;

    void Hoist(bool up);
};

/// Shows the gallery's context button while the rider is said to be at the gate, as a trigger zone would.
class GalleryGate : public Component {
public:
    std::string panel;       ///< The key of the context button's panel.
    Ref<SceneObject> tally;  ///< Its text says how often the gate has been opened.
    COMPONENT(GalleryGate, panel, tally);

    void SetNear(bool near);
    OPERATIONS(SetNear);

private:
    void Open();

    int opened_ = 0;
};

}  // namespace vq
