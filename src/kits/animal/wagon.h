#pragma once

#include "engine/physics/wheel.h"

namespace vq {

/// A cart on the `Wheel`s below it, to be hitched by a `Joint`.
class Wagon : public Component {
public:
    bool brake = false;
    float brakeTorque = 0.9f;  ///< On each wheel, in newton metres.
    COMPONENT(Wagon, brake, brakeTorque);

private:
    void OnSceneStart() override {
        for (Wheel* wheel : Object().GetAllInChildren<Wheel>()) wheels_.push_back(wheel);
    }
    void OnPhysicsStep() override {
        for (const Ref<Wheel>& wheel : wheels_) wheel->brakeTorque = brake ? brakeTorque : 0;
    }

    std::vector<Ref<Wheel>> wheels_;
};

}  // namespace vq
