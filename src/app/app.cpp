#include "app/app.h"

#include "app/types.h"
#include "engine/content/scenes.h"

namespace vq {

// The types come first, since the engine starts from content that names them.
App::App(Options options) : options_(std::move(options)), engine_((RegisterAllTypes(), options_.engine)) {
    if (options_.scene.empty()) return;
    Scenes::Load(options_.scene);
    Scenes::FinishPendingLoad();
}

void App::Run() {
    const bool captures = !options_.screenshot.empty();
    if (options_.frames) {
        for (int frame = captures; frame < *options_.frames && !Engine::IsQuitRequested(); ++frame) {
            engine_.StepFrame(kFixedFrame);
        }
    } else {
        engine_.Run();
    }
    if (captures) engine_.CaptureFrame(kFixedFrame).SavePng(options_.screenshot);
}

}  // namespace vq
