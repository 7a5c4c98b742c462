#include "engine/desktop/Screenshot.h"

#include <SDL.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include "engine/core/Log.h"

#include <stb/stb_image_write.h>

namespace eng {

Screenshot Screenshot::capture(SDL_Renderer* renderer) {
    Screenshot shot;
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::write(std::string("screenshot: no picture to read: ") + SDL_GetError());
        return shot;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        Log::write(std::string("screenshot: cannot read the window: ") + SDL_GetError());
        return shot;
    }
    // A window has no transparency, whatever the target's alpha channel holds.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    shot.width = w;
    shot.height = h;
    shot.rgba = std::move(pixels);
    return shot;
}

bool Screenshot::writePng(const std::string& path) const {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::write("screenshot: nothing to write to " + path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::write("screenshot: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace eng
