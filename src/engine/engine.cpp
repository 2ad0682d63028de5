/*
 * Starts the engine's services, runs the frame loop and takes the scene down at the end. Run
 * measures the time and hands it to StepFrame, which simulates, draws if wanted and finishes the
 * frame; CaptureFrame takes the same path but always draws. Simulate fixes the order that the rest
 * relies on: input, pending starts, physics steps, frame updates, then cameras and layout.
 */
#include "engine/engine.h"

#include <random>
#include <thread>

#include "base/yaml.h"
#include "engine/audio/audio_device.h"
#include "engine/content/asset.h"
#include "engine/content/scenes.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/simulation.h"
#include "engine/render/render_pipeline.h"
#include "engine/scene/guard.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/running_routine.h"
#include "engine/ui/interface.h"

namespace vq {
namespace {

struct Project {
    std::vector<std::string> scenes;
    std::vector<std::string> layers;
    TextMap<KeyAxis> axes;
    RECORD(Project, scenes, layers, axes);
};

void LoadProject() {
    auto project = FromContent<Project>(ReadYamlFile(ContentFolder() / "project.yaml"));
    Scenes::Index(project.scenes);
    Layer::SetNames(std::move(project.layers));
    Input::SetAxes(std::move(project.axes));
}

void Raise(Event<>& event) {
    Guard::Run("a handler of the frame", [&] { event.Raise(); });
}

}  // namespace

// Members are destroyed in reverse order, so the window, declared first, keeps its context until
// the audio, interface and device are gone.
Engine::Engine(const EngineOptions& options)
    : window_(options.size, options.headless), device_(options.dataFolder, *options.clock, !options.headless) {
    // The test is for presence, so 0 is a valid seed.
    Random::Shared() = Random(options.seed ? *options.seed : std::random_device()());
    LoadProject();
    interface_ = std::make_unique<Interface>();
    RenderPipeline::Start();
    if (!options.headless) audio_ = AudioDevice::Open(AudioDevice::Output::Speakers);
}

// This body runs before any member is destroyed, so the context still exists. Objects are cleared
// before DropUnused, so assets that only they used can go too.
Engine::~Engine() {
    Raise(quitting);
    Lifecycle::Clear(SceneObject::World(), /*spareKept=*/false);
    Lifecycle::Clear(SceneObject::Backstage(), /*spareKept=*/false);
    Assets::DropUnused();
}

void Engine::Run() {
    using Steady = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    for (auto last = Steady::now(); !quitRequested_;) {
        // At 60 frames per second a frame that took 5 ms sleeps for about 11.7 ms. After a late
        // frame the duration is negative and sleep_for returns at once.
        if (targetFrameRate > 0) std::this_thread::sleep_for(Seconds(1.0f / targetFrameRate) - (Steady::now() - last));
        const auto now = Steady::now();
        // Measured from the start of the previous frame to the start of this one, so the sleep and
        // the last frame's work both count.
        StepFrame(Seconds(now - std::exchange(last, now)).count());
    }
}

void Engine::StepFrame(float seconds) {
    Simulate(seconds);
    if (drawing && !window_.IsMinimized()) {
        Draw();
        window_.Present();
    }
    EndFrame();
}

Screenshot Engine::CaptureFrame(float seconds) {
    Simulate(seconds);
    Draw();
    // Read before Present, while the back buffer still holds the frame.
    Screenshot picture = window_.Capture();
    window_.Present();
    EndFrame();
    return picture;
}

void Engine::Simulate(float seconds) {
    Time::BeginFrame(seconds);
    // Poll has to precede Input::BeginFrame, or the player's events would wait a frame longer.
    // Quit only sets a flag, so this frame still runs to its end.
    if (!window_.Poll()) Quit();
    Input::BeginFrame();
    Raise(frameBegan);
    Lifecycle::StartPending();
    interface_->BeginFrame();

    // Runs as many steps as Time grants, possibly none; Interpolate below runs once per frame
    // either way.
    while (Time::NextPhysicsStep()) {
        Simulation::BeginStep();
        Lifecycle::Run(Phase::PhysicsStep);
        Simulation::FinishStep();
        RunningRoutine::ResumeAll(Wait::Point::PhysicsStep);
    }
    Simulation::Interpolate();

    Lifecycle::Run(Phase::Frame);
    RunningRoutine::ResumeAll(Wait::Point::Frame);
    Raise(animating);

    Lifecycle::Run(Phase::AfterFrame);
    Raise(placingCameras);
    Interface::UpdateLayout();
}

void Engine::Draw() {
    RenderPipeline::DrawFrame();
}

void Engine::EndFrame() {
    RenderPipeline::EndFrame();
    RunningRoutine::ResumeAll(Wait::Point::EndOfFrame);
    Lifecycle::Sweep();
    // Comes last, so a scene is opened only after this frame's updates, drawing and sweep are
    // over.
    Scenes::FinishPendingLoad();
}

}  // namespace vq
