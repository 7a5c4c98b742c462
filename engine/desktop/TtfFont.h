// One font file opened with SDL2_ttf at every pixel size asked for. The labels' layout measures at
// the design font size; the drawer renders at the size the window scale gives, so text stays sharp.
// Needs TTF_Init before use and must go before TTF_Quit.
#pragma once

#include <map>
#include <memory>
#include <string>

struct _TTF_Font;
struct SDL_Surface;

namespace eng {

class TtfFont {
public:
    // Null (and logged) when the file cannot be opened as a font.
    static std::shared_ptr<TtfFont> open(const std::string& path);
    ~TtfFont();
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    const std::string& path() const { return path_; }
    // Horizontal advance of a character and the distance between lines, in pixels at a size.
    float advance(char32_t c, int pixelSize) const;
    float lineHeight(int pixelSize) const;
    // Whether the font has a glyph of its own for the character (not the missing-glyph box).
    bool provides(char32_t c) const;
    // One line of UTF-8 text in white with alpha, to be tinted when drawn; null for empty text.
    SDL_Surface* render(const std::string& utf8, int pixelSize) const;

private:
    explicit TtfFont(std::string path) : path_(std::move(path)) {}
    _TTF_Font* at(int pixelSize) const;

    std::string path_;
    mutable std::map<int, _TTF_Font*> sizes_;
};

} // namespace eng
