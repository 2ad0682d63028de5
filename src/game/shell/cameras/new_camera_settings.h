#pragma once

#include "engine/scene/component.h"

namespace vq {

enum class CameraType {
    SmoothFollow,   ///< Eases after the target, from wherever the scene has put the camera.
    SmoothFollow2,  ///< The same from the setting's marker.
    Fixed,          ///< Rigidly attached.
    Velocity,       ///< Drifts along while the target flies past, and jumps ahead now and then.
    Orbit,          ///< A free look around the target.
};

/// The ways in which an animal can be framed. The chase rig follows the marker of the first.
class NewCameraSettings : public Component {
public:
    struct CameraSetting {
        CameraType type = CameraType::SmoothFollow;
        Ref<SceneObject> container;  ///< A marker on the animal, from which the view is seen.
        RECORD(CameraSetting, type, container);
    };

    std::vector<CameraSetting> settings;
    COMPONENT(NewCameraSettings, settings);

    size_t currindex = 0;  ///< The setting in use.

    const CameraSetting& GetCam() const { return settings.at(currindex); }
    const CameraSetting& NextCam() {
        if (++currindex >= settings.size()) currindex = 0;
        return GetCam();
    }

private:
    void OnSceneStart() override {
        if (settings.empty()) Destroy(this);
    }
};

}  // namespace vq
