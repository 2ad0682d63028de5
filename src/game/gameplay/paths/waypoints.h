#pragma once

#include "engine/scene/component.h"

namespace vq {

/// A path of points.
class Waypoints : public Component {
public:
    /// In the object's space until the scene starts, and in the world from then on. If content gives none, `Set` does.
    std::vector<Vec3> waypoints;
    COMPONENT(Waypoints, waypoints);

    Vec3 GetWay(int index) const { return waypoints.at(index); }
    Vec3 operator[](int index) const { return GetWay(index); }
    /// Whether `index` is past the last point.
    bool CheckIndex(int index) const { return index >= std::ssize(waypoints); }
    /// The direction of the first leg; zero without one.
    Vec3 dir() const { return CheckIndex(1) ? Vec3(0) : Normalize(waypoints[1] - waypoints[0]); }

    /// Takes the local positions of the children of its child "Waypoints", or else of its own.
    void Set();
    /// Drops each of its children onto what lies below it.
    void groundpoints();
    OPERATIONS(Set, groundpoints);

private:
    void OnSceneStart() override;
};

}  // namespace vq
