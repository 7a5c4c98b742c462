// Textures: pixels in both formats, and decoding downloaded bytes under the caps.
#include "engine/render/Texture.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace quiz::test {
namespace {

using eng::Color;
using eng::Texture;

// A PNG of w x h, top row first, each pixel (x * 40, y * 40, 200, alpha).
std::vector<uint8_t> png(int w, int h, int channels) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The products must fit a byte: x up to 6 gives 240, but 7 gives 280, which wraps to
            // 24. Tests that compare colours therefore use small pictures; the larger ones only
            // ask whether decoding succeeds.
            const uint8_t rgba[4] = {uint8_t(x * 40), uint8_t(y * 40), 200, 128};
            // Copies the first channels only, so 4 keeps the alpha of 128 and 3 leaves it out.
            pixels.insert(pixels.end(), rgba, rgba + channels);
        }
    std::vector<uint8_t> out;
    // The writer takes a plain function pointer, so the lambda cannot capture, and the output
    // vector travels through the context pointer. Appending keeps the result right however many
    // pieces arrive.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, w, h, channels, pixels.data(), w * channels);
    return out;
}

TEST_F(EngineFixture, Rgb24TextureReadsAlphaOne) {
    Texture* t = Texture::create(e(), 2, 2, Texture::Format::RGB24);
    t->setPixel(1, 0, {0.2f, 0.4f, 0.6f, 0.3f});
    const Color c = t->getPixel(1, 0);
    EXPECT_NEAR(c.g, 0.4f, 1.0f / 255);
    // The 0.3 alpha passed in has no place in three bytes per pixel, so it reads back as exactly
    // 1.
    EXPECT_EQ(c.a, 1);
    EXPECT_EQ(t->data().size(), 2u * 2 * 3);
}

TEST_F(EngineFixture, PixelsGoInRowAfterRowFromTheBottom) {
    Texture* t = Texture::create(e(), 3, 2);
    std::vector<Color> in;
    // The red value carries the index, so a pixel tells where in the list it came from: 0.3 at (0,
    // 1) is index 1 * 3 + 0.
    for (int i = 0; i < 6; ++i) in.push_back({i / 10.0f, 0, 0, 1});
    ASSERT_TRUE(t->setPixels(in));
    t->apply();
    EXPECT_NEAR(t->getPixel(0, 1).r, 0.3f, 1.0f / 255); // the second row starts at index 3
    const std::vector<Color> out = t->getPixels();
    ASSERT_EQ(out.size(), 6u);
    EXPECT_NEAR(out[5].r, 0.5f, 1.0f / 255);
    // One setPixels and one apply together count as a single new version.
    EXPECT_EQ(t->version(), 1u);

    // Five colours for six pixels are refused whole; the last pixel keeps its 0.5.
    EXPECT_FALSE(t->setPixels(std::vector<Color>(5)));
    EXPECT_NEAR(t->getPixel(2, 1).r, 0.5f, 1.0f / 255);
    EXPECT_EQ(Texture::create(e(), 0, 4), nullptr);
}

TEST_F(EngineFixture, DecodedPictureStandsUpright) {
    const std::vector<uint8_t> bytes = png(3, 2, 4);
    Texture* t = Texture::decode(e(), bytes);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->height(), 2);
    EXPECT_EQ(t->format(), Texture::Format::RGBA32);
    // The picture's top row (y 0) is the texture's upper row.
    const Color topRight = t->getPixel(2, 1);
    // Picture column 2 gives red 80 and picture row 0 gives green 0. Without the flip between
    // top-first and bottom-first rows, green 40 would turn up here instead of at (0, 0).
    EXPECT_NEAR(topRight.r, 80 / 255.0f, 1e-4);
    EXPECT_NEAR(topRight.g, 0, 1e-4);
    EXPECT_NEAR(t->getPixel(0, 0).g, 40 / 255.0f, 1e-4);
    EXPECT_NEAR(topRight.a, 128 / 255.0f, 1e-4);

    Texture* opaque = Texture::decode(e(), png(2, 2, 3));
    ASSERT_NE(opaque, nullptr);
    EXPECT_EQ(opaque->format(), Texture::Format::RGB24);
}

TEST_F(EngineFixture, DataThatIsNoWholePictureDecodesToNone) {
    const std::vector<uint8_t> bytes = png(16, 16, 4);
    // Half the file still begins with a valid PNG signature, so it looks like a picture until the
    // data runs out; no partly filled texture may come back.
    const std::vector<uint8_t> truncated(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    EXPECT_EQ(Texture::decode(e(), truncated), nullptr);
    const std::string html = "<html><body>404</body></html>";
    EXPECT_EQ(Texture::decode(e(), std::span(reinterpret_cast<const uint8_t*>(html.data()), html.size())),
              nullptr);
    EXPECT_EQ(Texture::decode(e(), std::span<const uint8_t>()), nullptr);
}

TEST_F(EngineFixture, PictureWithinWideCapsButOverTheTextureSizeIsRefused) {
    // 4097 x 4097 grey: each side under the caps given, the whole over what a texture may hold.
    const int side = 4097;
    const std::vector<uint8_t> grey(size_t(side) * side, 0);
    std::vector<uint8_t> bytes;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &bytes, side, side, 1, grey.data(), side);
    // Empty bytes would be refused as well, and the check below would then pass for the wrong
    // reason.
    ASSERT_FALSE(bytes.empty());
    // 64 << 20 is 67,108,864 bytes, far more than the all-zero picture compresses to, and 4097 is
    // below 8192. What remains to refuse it is the total size.
    EXPECT_EQ(Texture::decode(e(), bytes, {64 << 20, 8192, 8192}), nullptr);
}

TEST_F(EngineFixture, PicturesOverTheCapsAreRefusedBeforeDecoding) {
    const std::vector<uint8_t> bytes = png(8, 4, 4);
    Texture::Limits small;
    small.maxWidth = 7;
    EXPECT_EQ(Texture::decode(e(), bytes, small), nullptr);
    Texture::Limits few;
    // One byte less than the data is long, so this cap alone is broken, just as 7 against a width
    // of 8 is above.
    few.maxBytes = bytes.size() - 1;
    EXPECT_EQ(Texture::decode(e(), bytes, few), nullptr);
    // The same bytes decode under the default limits, so the two refusals came from the caps.
    EXPECT_NE(Texture::decode(e(), bytes), nullptr);
}

TEST_F(EngineFixture, DestroyedTextureReadsMissing) {
    Texture* t = Texture::create(e(), 1, 1);
    eng::Ref<Texture> ref(t);
    e().destroyAsset(t);
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace quiz::test
