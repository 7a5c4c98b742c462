// What the window shows, as RGBA pixels read back from the renderer, and its PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace eng {

class Screenshot {
public:
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // rows top first, 4 bytes a pixel

    // The renderer's current target; empty (and logged) when it cannot be read.
    static Screenshot capture(SDL_Renderer* renderer);
    // False (and logged) when the picture is empty or the file cannot be written.
    bool writePng(const std::string& path) const;
    // A PNG file written so (any 8-bit RGB or RGBA PNG); empty (and logged) when it cannot be read.
    static Screenshot readPng(const std::string& path);
};

} // namespace eng
