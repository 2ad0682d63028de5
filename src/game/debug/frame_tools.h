#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Lifts the frame-rate cap and shows, on the label beside it, how many frames each interval had.
class FPS : public Component {
public:
    float UpdateInterval = 1;  ///< Seconds.
    COMPONENT(FPS, UpdateInterval);

private:
    void OnSceneStart() override;
    void OnFrame() override { ++frames; }
    void UpdateFPS();

    int frames = 0;
};

/// Caps the frame rate at 60.
class ApplicationFPS60 : public Component {
public:
    COMPONENT(ApplicationFPS60);

private:
    void OnCreate() override;
};

}  // namespace vq
