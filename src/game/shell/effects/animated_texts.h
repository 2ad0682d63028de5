#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace vq {

class ParticleEmitter;
class Text;

/// Pops a label or icon in, once, and ends with a sound and a burst of particles.
class AnimText : public Component {
public:
    Curve curve;  ///< Added to the scale, and times `rotation` the tilt. It is read from 1 down to 0.
    std::shared_ptr<AudioClip> sfx;
    float rotation = 10;  ///< Degrees.
    Ref<ParticleEmitter> system;
    bool childdelay = false;  ///< Each waits for the siblings before it.
    float duration = 0;       ///< A speed: the animation takes 1 / `duration` seconds.
    COMPONENT(AnimText, curve, sfx, rotation, system, childdelay, duration);

private:
    void OnSceneStart() override;
    void OnFrame() override;

    float time = 0;      ///< Progress; negative while it waits.
    bool sound = false;  ///< Whether the sound and the burst have been played.
};

/// Gives the label on its object another label's text, once.
class CopyUIText : public Component {
public:
    Ref<Text> t;  ///< The label that is copied.
    COMPONENT(CopyUIText, t);

private:
    void OnSceneStart() override;
};

/// Counts "3", "2", "1" on the label of its object, shows `showtext`, and hides the label: a game second each.
class Countdown : public Component {
public:
    int countdown = 3;  ///< The first number. Only last digits are shown.
    std::string showtext;
    COMPONENT(Countdown, countdown, showtext);

    /// Switches the object on and starts counting.
    void Set();
    OPERATIONS(Set);

private:
    void OnCreate() override;
    Routine Count();

    Ref<Text> text;
};

}  // namespace vq
