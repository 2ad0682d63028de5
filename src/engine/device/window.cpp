/*
 * Opens the SDL window with its OpenGL ES context, turns SDL events into the engine's own input
 * events, and shows or reads back what was drawn. Poll drains the event queue through SendToInput,
 * which queues the results in Input until its next BeginFrame. The size and the context flag are
 * static, so other code can ask for them without holding the window. Capture has to come before
 * Present, since a swap leaves the back buffer undefined.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "base/error.h"
#include "engine/input/input.h"

namespace vq {

Window::Window(Int2 size, bool headless) : headless_(headless) {
    // SDL_Init picks the video driver, so the hint must come first. The override priority beats an
    // SDL_VIDEODRIVER from the environment.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would report a touch as a mouse event too, and it would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // With SDL's handlers off, an interrupt signal ends a headless process at once instead of
    // becoming an SDL_QUIT event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw InputError("cannot open the display: {}", SDL_GetError());

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Loaded here and never unloaded: a driver that goes takes with it the only pointers to what it has allocated.
    if (SDL_GL_LoadLibrary(nullptr) != 0) throw InputError("cannot load OpenGL ES: {}", SDL_GetError());
    window_ = SDL_CreateWindow("Vosqueth", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // A window that failed to open ends up here as well, because context_ then stays null.
    if (!context_) throw InputError("the game needs OpenGL ES 3.1: {}", SDL_GetError());
    if (!headless) SDL_GL_SetSwapInterval(1);
    size_ = size;
    hasContext_ = true;
}

Window::~Window() {
    hasContext_ = false;
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

bool Window::Poll() {
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Once false it stays false, but the loop goes on so that the events behind the quit still
        // reach Input.
        open &= event.type != SDL_QUIT;
        SendToInput(event);
    }
    SDL_GL_GetDrawableSize(window_, &size_.x, &size_.y);
    // Keeps the promise that the size is never zero, so callers can divide by it.
    size_ = glm::max(size_, Int2(1));
    return open;
}

void Window::SendToInput(const SDL_Event& event) const {
    using Kind = PointerEvent::Kind;
    // SDL counts y down from the top: in a window 720 high, y 700 becomes 20.
    const auto mouse = [](Kind kind, int x, int y) {
        Input::Send(PointerEvent{kind, kMousePointer, {x, size_.y - y}});
    };
    // SDL gives finger positions as shares of the window from 0 to 1. The mask clears the sign
    // bit, so a finger can never have the id -1 of the mouse.
    const auto finger = [&](Kind kind) {
        const Vec2 share(event.tfinger.x, 1 - event.tfinger.y);
        Input::Send(PointerEvent{kind, int(event.tfinger.fingerId & INT32_MAX), share * Vec2(size_)});
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Scancode code = event.key.keysym.scancode;
            // Key uses SDL's scancode numbers, so a cast is enough. The back button's code lies
            // beyond kKeyCount and must become Escape before the range test.
            const Key key = code == SDL_SCANCODE_AC_BACK ? Key::Escape : Key(code);
            if (size_t(key) < kKeyCount) Input::Send(KeyEvent{key, event.type == SDL_KEYDOWN});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION: return mouse(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return Input::Send(WheelEvent{event.wheel.preciseY});
        case SDL_TEXTINPUT: return Input::Send(TextEvent{event.text.text});
        case SDL_FINGERDOWN: return finger(Kind::Down);
        case SDL_FINGERMOTION: return finger(Kind::Move);
        case SDL_FINGERUP: return finger(Kind::Up);
    }
}

int Window::RefreshRate() {
    SDL_DisplayMode mode;
    // SDL reports a rate of 0 when it is unspecified, which gets the same fallback as a failed
    // call.
    return SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED;
}

Screenshot Window::Capture() const {
    Screenshot picture{size_, std::vector<uint32_t>(size_t(size_.x) * size_.y)};
    // Rendering may have left another framebuffer bound for reading; 0 is the window's own.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // Makes the picture opaque whatever alpha drawing left behind; alpha is the top byte on a
    // little-endian machine.
    for (uint32_t& pixel : picture.pixels) pixel |= 0xFF000000u;
    return picture;
}

void Window::Present() {
    if (headless_) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(window_);
    }
}

}  // namespace vq
