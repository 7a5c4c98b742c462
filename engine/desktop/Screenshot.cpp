/*
 * Moves pictures between the renderer, memory and PNG files as packed RGBA rows. capture and
 * readPng set the size and pixels only once they have a picture, so a failure returns a zero-sized
 * one, which writePng turns down. Both set alpha to 255 throughout.
 */
#include "engine/desktop/Screenshot.h"

#include <SDL.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include "engine/core/Log.h"
#include "engine/render/PictureDecoder.h"

#include <fstream>
#include <iterator>
#include <stb/stb_image_write.h>

namespace eng {

Screenshot Screenshot::capture(SDL_Renderer* renderer) {
    Screenshot shot;
    int w = 0, h = 0;
    // The null test comes first, so SDL is asked for the size only with a renderer at hand.
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::write(std::string("screenshot: no picture to read: ") + SDL_GetError());
        return shot;
    }
    // Widening the first factor makes the whole product size_t. A 1920 by 1080 window needs
    // 8,294,400 bytes.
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
    // Matching the buffer to the size keeps the encoder from reading past its end.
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

Screenshot Screenshot::readPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that did not open gives no bytes; the test on the decoder's result is the only
    // failure check.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto picture = PictureDecoder::decode(bytes, [](const PictureDecoder::Header&) { return true; });
    Screenshot shot;
    if (!picture) {
        Log::write("screenshot: no picture in " + path);
        return shot;
    }
    shot.width = picture->header.width;
    shot.height = picture->header.height;
    const size_t channels = picture->header.alpha ? 4 : 3;
    shot.rgba.reserve(static_cast<size_t>(shot.width) * shot.height * 4);
    // Steps by the source's pixel size but copies three bytes and adds its own alpha, so 10, 20,
    // 30, 128 is stored as 10, 20, 30, 255. An incomplete pixel at the end is left out.
    for (size_t i = 0; i + channels <= picture->pixels.size(); i += channels) {
        shot.rgba.insert(shot.rgba.end(), picture->pixels.begin() + static_cast<ptrdiff_t>(i),
                         picture->pixels.begin() + static_cast<ptrdiff_t>(i + 3));
        shot.rgba.push_back(255);
    }
    return shot;
}

} // namespace eng
