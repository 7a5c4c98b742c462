#include "tests/support/HeadlessPicture.h"

#include "engine/desktop/FontLocator.h"
#include "engine/desktop/SceneDrawer.h"
#include "engine/desktop/TtfFont.h"
#include "engine/desktop/TtfFontMetrics.h"
#include "engine/ui/FontMetrics.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace quiz::test {

HeadlessPicture::HeadlessPicture(eng::Engine& engine, int width, int height)
    : engine_(engine), box_(kWidth, kHeight, width, height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) eng::Log::write(std::string("picture: no software renderer: ") + SDL_GetError());
    const bool ttf = TTF_Init() == 0;
    const std::string path = ttf ? eng::FontLocator::fromEnvironment().locate() : "";
    if (!path.empty()) font_ = eng::TtfFont::open(path);
    if (font_) ui::FontMetrics::install(engine_, std::make_shared<eng::TtfFontMetrics>(font_));
    drawer_ = std::make_unique<eng::SceneDrawer>(renderer_, font_);
}

HeadlessPicture::~HeadlessPicture() {
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    // SDL_ttf stays open: the engine may outlive this and still hold the metrics, and with them the font,
    // which must be closed before the library is.
}

eng::Screenshot HeadlessPicture::take() {
    if (!renderer_) return {};
    drawer_->draw(engine_, box_);
    return eng::Screenshot::capture(renderer_);
}

} // namespace quiz::test
