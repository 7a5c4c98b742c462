// The drawing primitives of the desktop, in design pixels (the 720 x 1280 screen, origin bottom-left),
// on an SDL renderer through the window's letterbox. Quads come as four corners (bottom-left,
// top-left, top-right, bottom-right), so rotated and scaled widgets draw as they are.
#pragma once

#include "engine/core/Math.h"
#include "engine/desktop/Letterbox.h"

#include <array>
#include <optional>
#include <span>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Canvas {
public:
    using Quad = std::array<Vec2, 4>;

    Canvas(SDL_Renderer* renderer, Letterbox letterbox);

    SDL_Renderer* renderer() const { return renderer_; }
    const Letterbox& letterbox() const { return letterbox_; }

    // The whole window black, for the bars beside the design screen.
    void clearWindow();
    // The design screen (or a part of it) in one colour.
    void fillRect(Rect design, Color color);
    // A convex polygon, drawn as a fan from its first point.
    void fillPolygon(std::span<const Vec2> design, Color color);
    // A quad with round corners of `radius` design pixels (less on a small quad).
    void fillRoundedQuad(const Quad& corners, float radius, Color color);
    // A texture stretched over a quad; uv gives each corner's texture coordinate (0..1, top-left origin).
    void drawTexture(SDL_Texture* texture, const Quad& corners, const Quad& uv, Color tint);
    // A convex polygon with a texture coordinate (0..1) per point, as drawTexture.
    void drawTexturedPolygon(SDL_Texture* texture, std::span<const Vec2> design, std::span<const Vec2> uv,
                             Color tint);
    // Drawing stays inside a rectangle of the design screen, or, with none, inside the design screen.
    void setClip(std::optional<Rect> design);

    // The smallest window-pixel rectangle holding a design rectangle, as SDL clips.
    std::array<int, 4> windowRect(Rect design) const;

private:
    void geometry(SDL_Texture* texture, std::span<const Vec2> design, std::span<const Vec2> uv, Color color);
    // drawTexture's way for an upright quad; false when the quad is not upright.
    bool copyUpright(SDL_Texture* texture, const Quad& corners, const Quad& uv, Color tint);

    SDL_Renderer* renderer_;
    Letterbox letterbox_;
};

} // namespace eng
