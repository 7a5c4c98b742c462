// Pictures of a headless engine's frames, drawn as the desktop draws them but with no display: the
// scene drawer into a software renderer on a plain 720 x 1280 surface (or one of a window's size, the
// design screen letterboxed into it), with the font the desktop finds.
// Made before the engine's first scene, it installs that font's metrics, so labels are laid out as drawn.
#pragma once

#include "engine/core/Engine.h"
#include "engine/desktop/Letterbox.h"
#include "engine/desktop/Screenshot.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {
class SceneDrawer;
class TtfFont;
} // namespace eng

namespace quiz::test {

class HeadlessPicture {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    explicit HeadlessPicture(eng::Engine& engine, int width = kWidth, int height = kHeight);
    ~HeadlessPicture();
    HeadlessPicture(const HeadlessPicture&) = delete;
    HeadlessPicture& operator=(const HeadlessPicture&) = delete;

    // Whether a font was found (without one labels draw as boxes).
    bool hasFont() const { return font_ != nullptr; }
    static eng::Letterbox letterbox() { return {kWidth, kHeight, kWidth, kHeight}; }
    // Where the design screen lies in this picture.
    const eng::Letterbox& box() const { return box_; }

    // The engine's current frame.
    eng::Screenshot take();

private:
    eng::Engine& engine_;
    eng::Letterbox box_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<eng::TtfFont> font_;
    std::unique_ptr<eng::SceneDrawer> drawer_;
};

} // namespace quiz::test
