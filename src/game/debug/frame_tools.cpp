/*
 * Both components write the same engine-wide frame-rate target, so the later write holds where a
 * scene has both.
 */
#include "game/debug/frame_tools.h"

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace vq {

void FPS::OnSceneStart() {
    Engine::targetFrameRate = 1000;
    Every(UpdateInterval, UpdateInterval, [this] { UpdateFPS(); });
}

void FPS::UpdateFPS() {
    Text& text = Require<Text>();
    text.SetColor(Color::Hex(frames < 30 ? 0xFF0000 : frames <= 50 ? 0xFFEB04 : 0x00FF00));
    // Zeroes the count as it reads it, which is why the colour has to be chosen first.
    text.SetText(fmt::format("FPS: {}", std::exchange(frames, 0)));
}

void ApplicationFPS60::OnCreate() {
    Engine::targetFrameRate = 60;
}

}  // namespace vq
