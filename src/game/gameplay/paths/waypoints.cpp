/*
 * Fills the path from child objects when content gives none, and turns it into world space as the
 * scene starts.
 */
#include "game/gameplay/paths/waypoints.h"

#include "engine/physics/physics.h"

namespace vq {

void Waypoints::OnSceneStart() {
    if (waypoints.empty()) Set();
    // Converted in place, so a second run would transform the points twice.
    for (Vec3& point : waypoints) point = Object().PointToWorld(point);
}

void Waypoints::Set() {
    const SceneObject* holder = Object().FindChild("Waypoints");
    waypoints.clear();
    for (const SceneObject* child : (holder ? *holder : Object()).Children()) {
        waypoints.push_back(child->LocalPosition());
    }
}

void Waypoints::groundpoints() {
    for (SceneObject* child : Object().Children()) {
        // The ray starts 100 units above the child; a child with nothing below it stays put.
        if (const auto hit = Physics::Raycast({child->Position() + kUp * 100.0f, kDown}))
            child->SetPosition(hit->point);
    }
}

}  // namespace vq
