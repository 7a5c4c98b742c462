#include "engine/desktop/DesktopWindow.h"

#include <SDL.h>
#include <cstdlib>
#include <string_view>

namespace eng {

namespace {
// SDL falls back to drivers that show nothing when there is no display; a window there would run
// unseen forever. They are used only when asked for by name.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}
} // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open(const Options& options, std::string& error) {
    const bool driverAsked = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverAsked && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<DesktopWindow> w(new DesktopWindow());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverAsked && (!driver || showsNothing(driver))) {
        error = std::string("no display found, only SDL's '") + (driver ? driver : "none") + "' video driver";
        return nullptr;
    }
    // The software renderer draws into the window's own framebuffer, not one that SDL would back with
    // OpenGL (whose driver it loads and unloads, leaving what the driver allocated behind).
    if (options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, SDL_WINDOW_RESIZABLE);
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    if (!options.software) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    return w;
}

DesktopWindow::~DesktopWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int DesktopWindow::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int DesktopWindow::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

Letterbox DesktopWindow::letterbox(int designWidth, int designHeight) const {
    return Letterbox(designWidth, designHeight, pixelWidth(), pixelHeight());
}

Vec2 DesktopWindow::pixelsPerPoint() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return {1, 1};
    return {static_cast<float>(pixelWidth()) / static_cast<float>(w),
            static_cast<float>(pixelHeight()) / static_cast<float>(h)};
}

void DesktopWindow::present() { SDL_RenderPresent(renderer_); }

} // namespace eng
