/*
 * Places a label's lines in its local space, y up, and paints them through the caller's mapping to
 * design pixels. draw picks the pixel size, then uses drawBoxes without a font, drawText for a
 * whole line, or drawText per character when the label has extra spacing. drawText takes its
 * bitmap from line, which caches by pixel size and text and stamps the current frame. endFrame
 * advances that count and drops old entries, so it belongs once at the end of each frame.
 */
#include "engine/desktop/TextPainter.h"

#include "engine/core/Utf8.h"
#include "engine/ui/FontMetrics.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr long long kKeepFrames = 120;
// Text is rasterised at most this tall and stretched beyond: a label zoomed in from a large scale would
// otherwise make a new window-sized bitmap at every frame of the zoom.
constexpr int kMaxPixelSize = 256;
} // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, std::shared_ptr<const TtfFont> font)
    : renderer_(renderer), font_(std::move(font)) {}

// The textures belong to the renderer's lifetime, so the painter must be destroyed before the
// renderer.
TextPainter::~TextPainter() {
    for (auto& [key, l] : lines_)
        if (l.texture) SDL_DestroyTexture(l.texture);
}

Vec2 TextPainter::lineOrigin(const ui::Label& label, size_t index, float lineHeight) {
    const Rect r = label.localRect();
    const float block = label.printedSize().y;
    const int row = static_cast<int>(label.pivot()) / 3; // 0 top, 1 middle, 2 bottom
    // For a rectangle from y 0 to 100 and a text block 40 high, the first line's top is at 100, 70
    // or 40 for the top, middle and bottom rows.
    const float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + block) * 0.5f : r.y + block;
    // An index past the last line counts as zero width.
    const float width = index < label.lines().size() ? label.lines()[index].width : 0;
    float x = r.x;
    if (label.alignment() == ui::Label::Alignment::Center) x += (r.width - width) * 0.5f;
    if (label.alignment() == ui::Label::Alignment::Right) x += r.width - width;
    return {x, top - static_cast<float>(index) * (lineHeight + static_cast<float>(label.spacingY()))};
}

void TextPainter::draw(Canvas& canvas, const ui::Label& label, const ToDesign& toDesign, Color color) {
    const int size = label.printedFontSize();
    const float lineHeight = ui::FontMetrics::current(label.engine()).lineHeight(size);
    // Window pixels per layout unit, from how tall one unit comes out on screen.
    const float scale = glm::length(toDesign({0, 1, 0}) - toDesign({0, 0, 0})) * canvas.letterbox().scale();
    const int wanted = static_cast<int>(std::lround(static_cast<float>(size) * scale));
    // Text under one pixel is skipped, which also keeps a zero scale out of the division below.
    if (wanted < 1) return;
    const int pixelSize = std::min(wanted, kMaxPixelSize);
    // Turns bitmap pixels back into layout units. Size 256 at scale 2 wants 512 pixels but is
    // rendered at 256, so each pixel covers 1 unit instead of 0.5 and the text keeps its size on
    // screen.
    const float unitsPerPixel = static_cast<float>(wanted) / static_cast<float>(pixelSize) / scale;
    for (size_t i = 0; i < label.lines().size(); ++i) {
        const std::string& text = label.lines()[i].text;
        const Vec2 origin = lineOrigin(label, i, lineHeight);
        if (!font_) {
            drawBoxes(canvas, label, text, origin, lineHeight, toDesign, color);
        } else if (label.spacingX() == 0) {
            drawText(canvas, text, origin, unitsPerPixel, pixelSize, toDesign, color);
        } else {
            // Spaced-out text goes character by character, as the label measured it.
            const ui::FontMetrics& metrics = ui::FontMetrics::current(label.engine());
            Vec2 pen = origin;
            for (const char32_t c : eng::Utf8::decode(text)) {
                drawText(canvas, eng::Utf8::encode(std::u32string(1, c)), pen, unitsPerPixel, pixelSize,
                         toDesign, color);
                // Advances at the layout's font size, not the bitmap's, because the pen moves in
                // layout units.
                pen.x += metrics.advance(c, size) + static_cast<float>(label.spacingX());
            }
        }
    }
}

void TextPainter::drawText(Canvas& canvas, const std::string& text, Vec2 origin, float unitsPerPixel,
                           int pixelSize, const ToDesign& toDesign, Color color) {
    const Line* l = line(text, pixelSize);
    if (!l) return;
    const float w = static_cast<float>(l->width) * unitsPerPixel,
                h = static_cast<float>(l->height) * unitsPerPixel;
    // Corners run bottom left, top left, top right, bottom right. The bitmap's rows start at the
    // top, so v is 1 at the bottom corners.
    const Canvas::Quad quad{toDesign({origin.x, origin.y - h, 0}), toDesign({origin.x, origin.y, 0}),
                            toDesign({origin.x + w, origin.y, 0}), toDesign({origin.x + w, origin.y - h, 0})};
    canvas.drawTexture(l->texture, quad, {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}, color);
}

void TextPainter::drawBoxes(Canvas& canvas, const ui::Label& label, const std::string& text, Vec2 origin,
                            float lineHeight, const ToDesign& toDesign, Color color) {
    const ui::FontMetrics& metrics = ui::FontMetrics::current(label.engine());
    const int size = label.printedFontSize();
    float x = origin.x;
    for (const char32_t c : eng::Utf8::decode(text)) {
        const float advance = metrics.advance(c, size);
        // Ordinary and full-width spaces get no box, but still move x along.
        if (c != U' ' && c != U'\u3000') {
            // The margins keep neighbouring boxes apart: an advance of 10 and a line height of 20
            // give a box 8 wide and 14 high.
            const float x0 = x + advance * 0.1f, x1 = x + advance * 0.9f;
            const float y0 = origin.y - lineHeight * 0.85f, y1 = origin.y - lineHeight * 0.15f;
            const Canvas::Quad quad{toDesign({x0, y0, 0}), toDesign({x0, y1, 0}), toDesign({x1, y1, 0}),
                                    toDesign({x1, y0, 0})};
            canvas.fillPolygon(quad, color);
        }
        x += advance + static_cast<float>(label.spacingX());
    }
}

const TextPainter::Line* TextPainter::line(const std::string& text, int pixelSize) {
    if (text.empty()) return nullptr;
    // Map entries do not move when others are added, so the returned pointer holds until endFrame
    // erases the line.
    auto [it, fresh] = lines_.try_emplace({pixelSize, text});
    Line& l = it->second;
    l.lastUsed = frame_;
    // Only a new entry is rendered. A failure leaves its texture null, and it is not tried again
    // while the entry lives.
    if (fresh) {
        if (SDL_Surface* surface = font_->render(text, pixelSize)) {
            l.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            l.width = surface->w;
            l.height = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    return l.texture ? &l : nullptr;
}

void TextPainter::endFrame() {
    ++frame_;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // A line last drawn in frame 10 is still kept at count 130 and goes at 131.
        if (frame_ - it->second.lastUsed <= kKeepFrames) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = lines_.erase(it);
    }
}

} // namespace eng
