#pragma once

#include <optional>

#include "base/event.h"
#include "engine/device/device.h"
#include "engine/device/window.h"

namespace vq {

class AudioDevice;

class Interface;

struct EngineOptions {
    Path dataFolder;
    Int2 size{1280, 720};
    bool headless = false;
    const Clock* clock = &Clock::System();
    /// For `Random::Shared`; without one each run differs.
    std::optional<uint64_t> seed;
};

/// The frame loop, and the owner of the window and the device. A process has one, once.
class Engine {
public:
    /// Before anything else in a frame: where services hand their answers to the main thread.
    static inline Event<> frameBegan;
    /// After every `OnFrame` and the routines: where bones are posed.
    static inline Event<> animating;
    /// After every `OnAfterFrame` and before drawing.
    static inline Event<> placingCameras;
    /// Once, while the scene is still there.
    static inline Event<> quitting;
    /// Frames per second that `Run` does not exceed; 0 or less for no limit.
    static inline int targetFrameRate = 60;

    /// Ends `Run` after this frame.
    static void Quit() { quitRequested_ = true; }
    static bool IsQuitRequested() { return quitRequested_; }

    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Off, frames are simulated and not drawn.
    bool drawing = true;

    /// Steps frames by the real clock until the game is quit.
    void Run();
    /// One frame of `seconds`. Throws `InputError` when a scene that is to be opened is broken.
    void StepFrame(float seconds);
    /// One frame, drawn whatever `drawing` says, and its picture.
    Screenshot CaptureFrame(float seconds);

private:
    void Simulate(float seconds);
    void Draw();
    void EndFrame();

    static inline bool quitRequested_ = false;

    Window window_;
    Device device_;
    std::unique_ptr<Interface> interface_;
    std::unique_ptr<AudioDevice> audio_;  ///< Null when headless, or without a sound card.
};

}  // namespace vq
