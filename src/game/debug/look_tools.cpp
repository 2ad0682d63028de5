/*
 * Reads keys and debug controls each frame and applies them to lights, an animator, a camera and
 * the choice of scene. MoveCamera splits its work: OnFrame picks the viewpoint, and OnAfterFrame
 * moves towards it.
 */
#include "game/debug/look_tools.h"

#include "engine/content/scenes.h"
#include "engine/input/input.h"
#include "engine/ui/debug_panel.h"

namespace vq {

void UIKeys::OnFrame() {
    if (Input::WasPressed(Key::F)) sunlight->SetEnabled(!sunlight->IsEnabled());
    if (Input::WasPressed(Key::Digit1)) Scenes::Load("scene_sunset");
    if (Input::WasPressed(Key::Digit2)) Scenes::Load("scene_winter");
    if (Input::WasPressed(Key::Digit3)) Scenes::Load("scene_candle_room");
}

void FlowerBloom::OnFrame() {
    if (Input::WasPressed(Key::Space)) flowerAnim->SetBool("bloom", std::exchange(bloom, !bloom));
}

void MoveCamera::OnFrame() {
    // With three viewpoints, a press at index 2 gives 3 and wraps to 0.
    if (DebugPanel::Button({100, 450, 200, 100}, "Move camera") && ++index >= allCameraTransforms.size()) index = 0;
}

void MoveCamera::OnAfterFrame() {
    // Covers an empty list, and an index set beyond the end.
    if (index >= allCameraTransforms.size()) return;
    const SceneObject& goal = *allCameraTransforms[index];
    SceneObject& eye = camera->Object();
    // A share of the way still left: at 60 frames a second about 0.033, so the glide slows as it
    // nears the goal.
    const float share = 2 * Time::Delta();
    eye.SetPose(Lerp(eye.Position(), goal.Position(), share), Slerp(eye.Rotation(), goal.Rotation(), share));
}

void RotateLight::OnFrame() {
    SceneObject& sun = mainLight->Object();
    // Multiplied on the left, so the turn is about the world's up axis however the sun is tilted.
    sun.SetRotation(AngleAxis(YRotateSpeed * Time::Delta(), kUp) * sun.Rotation());
    mainLight->SetEnabled(DebugPanel::Toggle({100, 150, 200, 30}, mainLight->IsEnabled(), "Main Light On/OFF"));
    pointLight->SetEnabled(DebugPanel::Toggle({100, 250, 200, 30}, pointLight->IsEnabled(), "PointLight Light On/OFF"));
    DebugPanel::Label({100, 350, 200, 30}, "Light Rotate Speed");
    YRotateSpeed = std::trunc(DebugPanel::Slider({100, 400, 200, 30}, YRotateSpeed, 0, 90));
}

}  // namespace vq
