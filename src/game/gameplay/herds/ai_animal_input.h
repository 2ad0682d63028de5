#pragma once

#include "game/gameplay/paths/waypoints.h"
#include "kits/animal/animal_controller.h"

namespace vq {

/// The mind of a wild animal, on or below its controller. In this order of precedence it obeys a challenge, runs a
/// path, flees, or wanders and grazes.
class AIAnimalInput : public Component {
public:
    float range = 10;           ///< How far from home it wanders along each axis; from a leader, a quarter of that.
    Ref<SceneObject> targ;      ///< A threat, which is forgotten once it has been escaped.
    bool debug = false;         ///< Logs its moves.
    Ref<AIAnimalInput> leader;  ///< The animal that it keeps near.
    Ref<Waypoints> way;         ///< A path to run.
    COMPONENT(AIAnimalInput, range, targ, debug, leader, way);

    Ref<AnimalController> ac;
    Vec3 start{};                ///< Its home.
    Vec3 targetPos{};            ///< Where it is wandering to.
    Vec3 offset{};               ///< Its place in a herd that the player leads.
    float idtime = 0;            ///< Seconds that its grazing lasts.
    bool netcont = false;        ///< Another machine chooses its targets and when it grazes.
    bool overrideinput = false;  ///< A challenge is steering it.

    /// Called once, at the end of its path.
    Callback<AnimalController&> wayended;
    /// With each target that it picks on reaching the last, once its new gait is set.
    Event<Vec3> tposChanged;
    /// With `idtime`, when it has begun to graze of its own accord.
    Event<float> onEat;

    void Move(Vec3 delta) { ac->Move(delta); }
    /// Grazes for `idtime`.
    void Eat();
    /// Makes this place its home, and takes back its own steering.
    void ResetPos();
    /// Starts its path again.
    void ResetWay();
    /// Moves it, and its home, to 50 m behind the main camera.
    virtual void Respawn();
    OPERATIONS(Eat, ResetPos, ResetWay, Respawn);

protected:
    void OnSceneStart() override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void RunPath();
    void Flee();
    void Wander();
    void PickTarget();
    Vec3 WanderOffset() const;

    int id = 0;            ///< Seeds the changes of its racing speed.
    double idletime = 0;   ///< When it began to graze.
    float eatrate = 0.5f;  ///< The chance that it walks on from a target without grazing.
    int i_way = 0;         ///< The next waypoint.
    float tdist = 3;       ///< How near counts as reaching that.
    Vec3 woffs{};          ///< How far beside it the animal aims.
    bool wayend = false;
};

/// Marks the parent of a herd.
class AIAnimalHerd : public Component {
public:
    COMPONENT(AIAnimalHerd);
};

}  // namespace vq
