// The program's window and its renderer. Opening fails when there is no display; the caller then
// tells the player how to run the game under a virtual one.
#pragma once

#include "engine/core/Math.h"
#include "engine/desktop/Letterbox.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class DesktopWindow {
public:
    struct Options {
        std::string title = "quiz-game";
        int width = 405;
        int height = 720;
        // The software renderer: the same pixels everywhere, as screenshots want.
        bool software = false;
    };

    // Null, with the reason in `error`, when no window can be opened.
    static std::unique_ptr<DesktopWindow> open(const Options& options, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Size of the drawing surface in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    Letterbox letterbox(int designWidth, int designHeight) const;
    // Drawing pixels per coordinate of the window's mouse events.
    Vec2 pixelsPerPoint() const;
    void present();

private:
    DesktopWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace eng
