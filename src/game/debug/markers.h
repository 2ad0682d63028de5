#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace vq {

/// Sways its object to and fro, 50 units along its x and 15 along its z, once in pi seconds.
class pos : public Component {
public:
    COMPONENT(pos);

private:
    void OnFrame() override {
        const Vec3 step = Vec3(100, 0, 30) * (std::sin(2 * float(Time::Now())) * Time::Delta());
        Object().SetPosition(Object().Position() + Object().DirectionToWorld(step));
    }
};

/// Shows in the log that a scene has started.
class GreetingStub : public Component {
public:
    COMPONENT(GreetingStub);

    void ToggleOn(SceneObject*) {}
    OPERATIONS(ToggleOn);

private:
    void OnSceneStart() override {
        Log::Info("hello world");
        Log::Info("sdsd");
    }
};

// Scenes may carry the following, which do nothing.

struct AnimEvent : Component {
    COMPONENT(AnimEvent);
};

struct HorseConfig : Component {
    COMPONENT(HorseConfig);
};

struct MapPenet : Component {
    COMPONENT(MapPenet);
};

struct RenderOverride : Component {
    COMPONENT(RenderOverride);
};

struct enabledepth : Component {
    int mode = 0;  ///< Which depth texture the camera would be asked for.
    COMPONENT(enabledepth, mode);
};

struct fixshit : Component {
    Vec3 endPosition{};
    COMPONENT(fixshit, endPosition);

    void Fix() {}
    OPERATIONS(Fix);
};

}  // namespace vq
