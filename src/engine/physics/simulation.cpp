/*
 * Wraps each physics step in pose bookkeeping: true poses return before it, and new ones are
 * recorded after the world has moved.
 */
#include "engine/physics/simulation.h"

#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/interpolated_pose.h"

namespace vq {

void Simulation::BeginStep() {
    InterpolatedPose::RestoreAll();
}

void Simulation::FinishStep() {
    PhysicsWorld::Get().Step();
    InterpolatedPose::RecordAll();
}

void Simulation::Interpolate() {
    InterpolatedPose::ShowAll();
}

}  // namespace vq
