#pragma once

#include "game/world/foliage/touch_bending_player_listener.h"

namespace vq {

/// Bends a plant away from up to two things that pass through its trigger, and lets it spring back.
class TouchBending : public Component {
public:
    float stiffness = 10;          ///< Degrees of bend for a touch at a speed of 1.
    float duration = 5;            ///< Of the springing back.
    Ref<SceneObject> myTransform;  ///< What is turned; its own object when unset.
    COMPONENT(TouchBending, stiffness, duration, myTransform);

    bool touched = false;
    bool doubletouched = false;

    /// How far the first and the second touch bend it at a time since their contact.
    float Bounce(float x) { return first_.Bounce(x, duration); }
    float Bounce1(float x) { return second_.Bounce(x, duration); }
    /// Makes the second touch the first.
    void SwapTouchBending() { first_ = second_; }
    void ResetTouchBending() { touched = doubletouched = false; }
    OPERATIONS(SwapTouchBending, ResetTouchBending);

private:
    struct Touch {
        int id = 0;
        Ref<touchBendingPlayerListener> listener{};
        Vec3 axis{0};
        float force = 0;
        float bending = 1;
        float easing = 0;
        float timer = 0;
        bool left = false;
        bool finished = false;

        float Target() const { return left ? 0 : 1; }
        float Bounce(float x, float duration);
        void Ease(float duration);
        /// Gives this frame's bend, and moves the timer on.
        Quat Advance(float stiffness);
    };

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnFrame() override;

    Touch first_, second_;
};

}  // namespace vq
