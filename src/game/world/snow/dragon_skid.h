#pragma once

#include "kits/animal/animal_controller.h"
#include "kits/spline/spline.h"

namespace vq {

/// Beside an ice collider: makes it a chute.
class SplineRef : public Component {
public:
    Ref<Spline> spline;       ///< Its centre line.
    float turnspeed = 30;     ///< Ten times the rate at which the animal turns with it.
    float centerforce = 10;   ///< The pull towards the centre line.
    float additiveforce = 0;  ///< A steady speed along it.
    COMPONENT(SplineRef, spline, turnspeed, centerforce, additiveforce);
};

/// Ties an animal to winter ground: tracks and puffs in snow, coasting on ice, and the ride down a chute.
class DragonSkid : public Component {
public:
    bool skid = true;  ///< It leaves tracks; cleared in a level without `Skidmarks`.
    /// The bones that the back-slide pose bends.
    Ref<SceneObject> spine, leftthig, righthig;
    float size = 1;        ///< The width of its track.
    float frsize = 0.2f;   ///< How far ahead the track is laid.
    float spinescale = 5;  ///< How strongly the pose follows the chute's bends.
    COMPONENT(DragonSkid, skid, spine, leftthig, righthig, size, frsize, spinescale);

    bool onice = false;
    bool sliding = false;  ///< A chute is driving it.

private:
    void OnSceneStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void MarkSnow();
    void OnStepped(float seconds);
    void LeaveIce();
    /// False while the animal is too far from the centre line to be caught.
    bool RideChute(const SplineRef& chute, float seconds);
    void Coast(float seconds);

    Ref<AnimalController> dd;
    std::array<float, 3> prerot{};  ///< The three bones' yaws at rest.
    int rnd = 0;                    ///< The seed of its wobble in a chute.
    int lindex = -1;                ///< The last mark of its trail.
    float yinert = 0;               ///< Speed gained in the chute, from -4 to 4.
    float spinedir = 0;             ///< The chute's bend, smoothed, in degrees.
    Vec3 liner{};                   ///< The velocity that the ice gives it.
};

}  // namespace vq
