#pragma once

#include "engine/render/mesh_renderer.h"

namespace vq {

/// Hides a building's inside unless the camera is in it or near its door.
class BoxOcculusion : public Component {
public:
    float drawdist = 10;  ///< From the door.
    Vec3 gate{};          ///< The door, from the middle of the box.
    COMPONENT(BoxOcculusion, drawdist, gate);

    Bounds b;  ///< Around the meshes, in the world.
    std::vector<Ref<MeshRenderer>> renderers;

    /// Takes every mesh on and below its object, as it does when it is created.
    void setvals();
    /// Leaves those named "floor" visible.
    void remfloor();
    OPERATIONS(setvals, remfloor);

private:
    void OnCreate() override { setvals(); }
    void OnFrame() override;

    bool sval = true;  ///< Whether they are shown.
};

/// Turns a building into one level of detail, which vanishes when it is small on the screen.
class MakeLod : public Component {
public:
    float dist = 0.25f;  ///< That share of the screen's height.
    COMPONENT(MakeLod, dist);

    /// Also switches off the renderers named "core_wall".
    void makelod();
    /// Switches off those named "core_roof".
    void removeroof() { Disable("core_roof"); }
    OPERATIONS(makelod, removeroof);

private:
    void Disable(std::string_view namePart) const;
};

}  // namespace vq
