#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Takes components through their steps, from creation to destruction. For the engine's own use.
class Lifecycle {
public:
    /// Runs what follows from a change of the object's switch or parent.
    static void Settle(SceneObject& object);
    /// Enables or disables the component, if its switches ask for that.
    static void Settle(Component& component);
    /// Creates and enables a new component, if its object is active.
    static void Wake(Component& component);
    /// Moves the children of `stage`, a backstage object, into the world, and creates and enables them as one tree.
    static void Open(SceneObject& stage);

    /// Runs the scene starts that are due, then the phase.
    static void Run(Phase phase);
    static void StartPending();
    /// Calls one step of a component, logging an exception.
    static void Call(Component& component, void (Component::*step)());

    static void Doom(SceneObject& object, float delay);
    static void Remove(Component& component);
    /// Destroys what is doomed. Only the frame loop calls this and the next, outside any callback.
    static void Sweep();
    /// Destroys the children of `root`, apart from those kept across scenes if `spareKept`.
    static void Clear(SceneObject& root, bool spareKept);

private:
    static void Spread(SceneObject& object, std::vector<Component*>& affected);
    static void WakeAll(std::vector<Component*>& components);
    static void Create(Component& component);
    static void JoinPhases(Component& component);
    static void LeavePhases(Component& component);
    static void Finish(Component& component);
    static void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
};

}  // namespace vq
