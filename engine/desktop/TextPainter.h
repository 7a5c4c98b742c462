// Draws labels: each printed line as the label laid it out (alignment, line height, spacing), rendered
// by the real font at the window's pixel size and kept as a texture while it is shown. Without a font
// it draws a box per character, in the label's colour, where the glyphs would be.
#pragma once

#include "engine/core/Math.h"
#include "engine/desktop/Canvas.h"
#include "engine/desktop/TtfFont.h"
#include "engine/ui/Label.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class TextPainter {
public:
    // Label-local point (layout units) to design pixels.
    using ToDesign = std::function<Vec2(Vec3)>;

    TextPainter(SDL_Renderer* renderer, std::shared_ptr<const TtfFont> font);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void draw(Canvas& canvas, const ui::Label& label, const ToDesign& toDesign, Color color);
    // Drops the textures of lines not shown for a while.
    void endFrame();

    // Where a label's line i starts (its top-left corner, label-local), as the layout placed it.
    static Vec2 lineOrigin(const ui::Label& label, size_t line, float lineHeight);

private:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long long lastUsed = 0;
    };
    const Line* line(const std::string& text, int pixelSize);
    void drawText(Canvas& canvas, const std::string& text, Vec2 origin, float unitsPerPixel, int pixelSize,
                  const ToDesign& toDesign, Color color);
    void drawBoxes(Canvas& canvas, const ui::Label& label, const std::string& text, Vec2 origin,
                   float lineHeight, const ToDesign& toDesign, Color color);

    SDL_Renderer* renderer_;
    std::shared_ptr<const TtfFont> font_;
    std::map<std::pair<int, std::string>, Line> lines_;
    long long frame_ = 0;
};

} // namespace eng
