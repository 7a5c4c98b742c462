/*
 * Measures and renders text from one font file, with a separate SDL2_ttf handle for each pixel
 * size. The other methods get their handle through at, which opens it on first use and keeps it
 * until the destructor closes it.
 */
#include "engine/desktop/TtfFont.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>
#include <algorithm>

namespace eng {

namespace {
constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;
} // namespace

std::shared_ptr<TtfFont> TtfFont::open(const std::string& path) {
    std::shared_ptr<TtfFont> font(new TtfFont(path));
    // Opening one size up front shows whether the file works as a font, and provides reuses that
    // handle.
    if (!font->at(16)) {
        Log::write("font: cannot open " + path + ": " + TTF_GetError());
        return nullptr;
    }
    return font;
}

TtfFont::~TtfFont() {
    for (auto& [size, font] : sizes_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* TtfFont::at(int pixelSize) const {
    // Sizes outside the limits share the nearest handle: 600 is served by the one for 512.
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    auto it = sizes_.find(pixelSize);
    if (it == sizes_.end()) {
        TTF_Font* font = TTF_OpenFontIndex(path_.c_str(), pixelSize, 0);
        // Drawn lines must be as wide as the labels measured them: the sum of the advances.
        if (font) TTF_SetFontKerning(font, 0);
        // A null handle is stored too, so a size that failed is not opened again.
        it = sizes_.emplace(pixelSize, font).first;
    }
    return it->second;
}

float TtfFont::advance(char32_t c, int pixelSize) const {
    TTF_Font* font = at(pixelSize);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // A missing handle or failed lookup counts as zero width.
    if (!font || TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &advance) != 0)
        return 0;
    return static_cast<float>(advance);
}

float TtfFont::lineHeight(int pixelSize) const {
    TTF_Font* font = at(pixelSize);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

bool TtfFont::provides(char32_t c) const {
    TTF_Font* font = at(16);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

SDL_Surface* TtfFont::render(const std::string& utf8, int pixelSize) const {
    TTF_Font* font = at(pixelSize);
    if (!font || utf8.empty()) return nullptr;
    // The caller owns the surface and must free it, as TextPainter::line does. White pixels take
    // on the tint colour unchanged.
    return TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
}

} // namespace eng
