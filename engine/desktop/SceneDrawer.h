// Draws a frame: every enabled camera in depth order, each inside its viewport after its clear.
// A UI camera draws its widget tree; any other camera draws the visible renderers as flat markers
// in their material's colour (MarkerPainter). Installed by the desktop as the engine's draw step; a headless
// engine has none and draws nothing.
#pragma once

#include "engine/desktop/Letterbox.h"
#include "engine/desktop/TextPainter.h"
#include "engine/desktop/TextureCache.h"
#include "engine/desktop/TtfFont.h"
#include "engine/desktop/UiDrawer.h"

#include <memory>

struct SDL_Renderer;

namespace eng {

class Camera;
class Canvas;
class Engine;

class SceneDrawer {
public:
    // Without a font, labels draw in the fallback.
    SceneDrawer(SDL_Renderer* renderer, std::shared_ptr<const TtfFont> font);

    void draw(Engine& engine, const Letterbox& letterbox);

    // The cameras that draw, lowest depth first (creation order among equals).
    static std::vector<Camera*> drawOrder();

private:
    void drawMarkers(Canvas& canvas, Engine& engine, const Camera& camera);

    SDL_Renderer* renderer_;
    TextPainter text_;
    TextureCache textures_;
    UiDrawer ui_;
};

} // namespace eng
