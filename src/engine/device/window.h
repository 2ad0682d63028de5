#pragma once

#include <vector>

#include "base/files.h"
#include "engine/math/color.h"

struct SDL_Window;
union SDL_Event;

namespace vq {

/// A picture of the screen, with its bottom row first.
struct Screenshot {
    Int2 size{};
    std::vector<uint32_t> pixels;

    Color At(int x, int y) const;
    /// Throws `InputError` when the file cannot be written.
    void SavePng(const Path& file) const;
};

/// The game's one window and its OpenGL ES 3.1 context.
class Window {
public:
    /// A headless one needs no display. Throws `InputError` when there is no usable context.
    Window(Int2 size, bool headless);
    ~Window();
    Window(const Window&) = delete;

    /// In pixels, and never zero.
    static Int2 Size() { return size_; }
    /// Of the first display, in whole hertz; 60 when it does not say.
    static int RefreshRate();
    /// False once the window has gone, when GPU objects have gone with it and must not be deleted again.
    static bool HasContext() { return hasContext_; }

    /// Sends what the player did to `Input`. False when they have closed the window.
    bool Poll();
    bool IsMinimized() const;
    /// What has been drawn since the last `Present`.
    Screenshot Capture() const;
    /// Shows the frame. A headless window waits until it has been drawn.
    void Present();

private:
    void SendToInput(const SDL_Event& event) const;

    static inline Int2 size_{1, 1};
    static inline bool hasContext_ = false;

    const bool headless_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace vq
