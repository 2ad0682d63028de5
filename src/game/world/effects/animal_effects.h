#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/physics/cloth.h"
#include "engine/ui/pointer_handlers.h"
#include "kits/animal/modes.h"

namespace vq {

/// Flutters the cloth beside it the harder, the faster the body above it goes.
class ClothAnim : public Component {
public:
    Ref<Cloth> cc;      ///< A second cloth that gets the same.
    Vec3 defaultacc{};  ///< The flutter at rest.
    float velscale = 1;
    COMPONENT(ClothAnim, cc, defaultacc, velscale);

private:
    void OnFrame() override;
};

/// Mirrors and turns its bone after the animation has posed it, or holds it at an angle.
class AnimOffset : public Component {
public:
    bool inversex = false, inversey = false, inversez = false;
    Vec3 offset{};          ///< Degrees.
    bool setangle = false;  ///< Holds `setang` instead.
    Vec3 setang{};
    COMPONENT(AnimOffset, inversex, inversey, inversez, offset, setangle, setang);

    /// Takes the present angle as the one to hold.
    void getang() { setang = EulerAngles(Object().LocalRotation()); }
    OPERATIONS(getang);

private:
    void OnAfterFrame() override;
};

/// Curls claws as the paw that it is on sinks below where it began.
class ClawAnim : public Component {
public:
    struct Finger {
        std::vector<Ref<SceneObject>> bones;  ///< From the knuckle outwards.
        std::vector<Quat> rots;               ///< Their rotations at rest.
        RECORD(Finger, bones, rots);
    };

    std::vector<Finger> fingers;
    Vec2 off{1};    ///< Degrees for each unit of sinking, and degrees at the start.
    Vec2 clamp{1};  ///< The least and the most curl.
    Vec3 axis{};
    COMPONENT(ClawAnim, fingers, off, clamp, axis);

private:
    void OnSceneStart() override { currh = Height(); }
    void OnAfterFrame() override;
    float Height() const { return Object().Root().PointToLocal(Object().Position()).y; }

    float currh = 0;  ///< The height at the start.
};

/// A button that has the player's animal do one of its actions.
class HorseRndAction : public Component, public ClickHandler {
public:
    std::vector<std::shared_ptr<AnimalAction>> actions;
    int mode = 0;
    COMPONENT(HorseRndAction, actions, mode);

private:
    void OnPointerClick(const UiPointer&) override;
};

/// Splashes when its animator state is entered.
class ParticleBehav : public StateBehaviour {
public:
    RECORD(ParticleBehav);
    void OnStateEnter(Animator& animator) override;
};

}  // namespace vq
