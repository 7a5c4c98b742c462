/*
 * Draws a face into an RGB buffer, pixel by pixel, and has stb encode it as a PNG into a string.
 */
#include "apps/server/AvatarPicture.h"

#include <array>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace quiz::server {
namespace {

// `context` is the output string; appending keeps the result whole however many pieces stb
// delivers.
void append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

} // namespace

std::string AvatarPicture::png(int64_t uid) {
    static constexpr std::array<std::array<unsigned char, 3>, 6> colours = {
        {{231, 76, 60}, {52, 152, 219}, {46, 204, 113}, {155, 89, 182}, {241, 196, 15}, {26, 188, 156}}};
    // Uid 10001 leaves remainder 5 and gets the last colour.
    const auto& back = colours[static_cast<size_t>(uid % 6)];
    std::vector<unsigned char> pixels(SIZE * SIZE * 3);
    int c = SIZE / 2;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            int dx = x - c, dy = y - c;
            // Squares are compared to avoid a root: the radius is 64 * 3 / 8 = 24, so the sum must
            // stay below 576.
            bool face = dx * dx + dy * dy < (SIZE * 3 / 8) * (SIZE * 3 / 8);
            bool eye = (dy + 6) * (dy + 6) + (dx - 8) * (dx - 8) < 16 ||
                       (dy + 6) * (dy + 6) + (dx + 8) * (dx + 8) < 16;
            unsigned char* p = &pixels[static_cast<size_t>((y * SIZE + x) * 3)];
            for (int k = 0; k < 3; ++k) p[k] = eye ? 40 : face ? 250 : back[static_cast<size_t>(k)];
        }
    }
    std::string out;
    // The last argument is the bytes per row, 192 with no padding.
    stbi_write_png_to_func(append, &out, SIZE, SIZE, 3, pixels.data(), SIZE * 3);
    return out;
}

} // namespace quiz::server
