#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Lets content call operations when the scene starts.
class StartEvent : public Component {
public:
    SceneEvent<> onStart;
    COMPONENT(StartEvent, onStart);

private:
    void OnSceneStart() override { onStart.Raise(); }
};

}  // namespace vq
