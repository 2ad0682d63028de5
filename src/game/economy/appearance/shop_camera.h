#pragma once

#include "engine/scene/component.h"

namespace vq {

/// Beside a `VirtualCamera`: the appearance shop's view of the horse. It swings round to the part that is being tried
/// on, close enough for the room that the shop asks, and keeps the subject in the right half of the screen, clear of
/// the shelves.
class ShopCamera : public Component {
public:
    Ref<SceneObject> animal;        ///< The player's, unless the scene sets it.
    Vec3 view{-0.75f, 0.3f, 0.9f};  ///< From the subject towards the camera, in the animal's frame.
    float offset = 0.32f;           ///< How far right of the middle the subject stands, as a share of the distance.
    float smoothTime = 0.35f;       ///< Seconds to settle on a new subject.
    COMPONENT(ShopCamera, animal, view, offset, smoothTime);

    /// Null for the whole animal.
    void Frame(SceneObject* part) { part_ = part; }
    /// Metres that the picture's height is to hold.
    void Zoom(float size) { size_ = size; }
    OPERATIONS(Frame, Zoom);

private:
    void OnEnable() override;
    void OnAfterFrame() override;

    /// Where the camera stands, and the way that it looks.
    std::pair<Vec3, Vec3> Goal();

    Ref<SceneObject> part_;
    float size_ = 5;
    Vec3 velocity_{0};
};

}  // namespace vq
