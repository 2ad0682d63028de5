#pragma once

#include "engine/math/color.h"
#include "game/shell/tweens/zyv_tween_transform.h"

namespace vq {

class Camera;

/// Zooms the camera on its object.
class ZyvTweenFOV : public ValueTween<float> {
public:
    COMPONENT(ZyvTweenFOV);

    ZyvTweenFOV() : ValueTween(50, 0) {}

private:
    float Read() override;
    void SetValue() override;
    void ChangeValue(float factor) override;
    void ObjectType() override;

    bool hasCamera = false;
};

/// Blends two cameras' backgrounds, fields of view and clip planes as well as their poses.
class ZyvTweenTransformCamera : public ZyvTweenTransform {
public:
    COMPONENT(ZyvTweenTransformCamera);

    void SetFromValues(SceneObject& object) override;
    void SetToValues(SceneObject& object) override;

private:
    struct Optics {
        Color background = kClear;
        float fieldOfView = 0;
        float farPlane = 0;
        float nearPlane = 0;

        /// Stays as it is, and logs an error, when the object has no camera.
        void Record(const SceneObject& object);
        void ApplyTo(Camera& camera) const;
    };

    void SetValue() override;
    void ChangeValue(float factor) override;
    void ObjectType() override;

    Optics fromOptics_, toOptics_, optics_;
    Ref<Camera> valueCam;  ///< The one that is animated: that of `from`, or else this object's, which follows it.
};

}  // namespace vq
