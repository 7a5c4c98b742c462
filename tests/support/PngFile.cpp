/*
 * Fills an RGB pixel buffer with one colour and encodes it as PNG into a string.
 */
#include "tests/support/PngFile.h"

#include <cstdint>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace quiz::test {

namespace {
// Adding 0.5 rounds to the nearest byte: 0.5 gives 128 and 1 gives 255. The channel must lie in 0
// to 1, or the cast can leave the byte's range.
uint8_t byteOf(float v) { return static_cast<uint8_t>(v * 255.0f + 0.5f); }
} // namespace

std::string PngFile::solid(int w, int h, eng::Color colour) {
    const uint8_t rgb[3] = {byteOf(colour.r), byteOf(colour.g), byteOf(colour.b)};
    std::vector<uint8_t> pixels;
    pixels.reserve(size_t(w) * size_t(h) * 3);
    for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), rgb, rgb + 3);
    std::string out;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
    };
    stbi_write_png_to_func(append, &out, w, h, 3, pixels.data(), w * 3);
    return out;
}

} // namespace quiz::test
