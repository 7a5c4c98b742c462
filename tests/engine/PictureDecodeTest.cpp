// Decoding downloaded pictures when the bytes are hostile: crafted tables, broken headers, cut-off files
// and a few thousand damaged copies of good pictures. Each ends in a picture within the caps or in no
// picture, and the sanitizer pass sees no bad memory access on the way.
#include "engine/render/Texture.h"
#include "tests/support/ByteMutator.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <zlib.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace quiz::test {
namespace {

using eng::Texture;

void append(void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size_t(size));
}

// w x h pixels of `channels`, top row first: (x * 16, y * 16, 160, 128).
std::vector<uint8_t> pixels(int w, int h, int channels) {
    std::vector<uint8_t> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t rgba[4] = {uint8_t(x * 16), uint8_t(y * 16), 160, 128};
            out.insert(out.end(), rgba, rgba + channels);
        }
    return out;
}

std::string png(int w, int h, int channels) {
    std::string out;
    const auto p = pixels(w, h, channels);
    stbi_write_png_to_func(append, &out, w, h, channels, p.data(), w * channels);
    return out;
}

std::string jpeg(int w, int h) {
    std::string out;
    const auto p = pixels(w, h, 3);
    stbi_write_jpg_to_func(append, &out, w, h, 3, p.data(), 95);
    return out;
}

void putBigEndian(std::string& bytes, size_t at, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + size_t(i)] = char(value >> (8 * (size - 1 - i)));
}

// Every whole chunk of a PNG with its checksum made good, so that damage gets past the checksums into
// the header, the inflater and the row filters.
std::string withGoodChecksums(std::string bytes) {
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const size_t length = size_t(uint8_t(bytes[at])) << 24 | size_t(uint8_t(bytes[at + 1])) << 16 |
                              size_t(uint8_t(bytes[at + 2])) << 8 | uint8_t(bytes[at + 3]);
        if (length > bytes.size() - at - 12) break;
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + at + 4), uInt(length + 4));
        putBigEndian(bytes, at + 8 + length, uint32_t(crc), 4);
        at += 12 + length;
    }
    return bytes;
}

// The PNG's header chunk declares w x h, with its checksum made good again.
std::string pngDeclaring(uint32_t w, uint32_t h) {
    std::string bytes = png(8, 8, 3);
    putBigEndian(bytes, 16, w, 4);
    putBigEndian(bytes, 20, h, 4);
    return withGoodChecksums(bytes);
}

// Where the JPEG's first segment with this marker starts (its FF byte).
size_t jpegSegment(const std::string& bytes, uint8_t marker) {
    for (size_t at = 2; at + 4 <= bytes.size();) {
        if (uint8_t(bytes[at + 1]) == marker) return at;
        at += 2 + (size_t(uint8_t(bytes[at + 2])) << 8 | uint8_t(bytes[at + 3]));
    }
    return std::string::npos;
}

std::string jpegDeclaring(uint32_t w, uint32_t h) {
    std::string bytes = jpeg(8, 8);
    const size_t frame = jpegSegment(bytes, 0xC0);
    putBigEndian(bytes, frame + 5, h, 2);
    putBigEndian(bytes, frame + 7, w, 2);
    return bytes;
}

Texture* decode(eng::Engine& e, const std::string& bytes, const Texture::Limits& limits = {}) {
    return Texture::decode(e, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                           limits);
}

TEST_F(EngineFixture, JpegAndGreyPicturesDecodeUpright) {
    struct Case {
        const char* name;
        std::string bytes;
        Texture::Format format;
        float tolerance;
    };
    const Case cases[] = {
        {"baseline JPEG", jpeg(16, 8), Texture::Format::RGB24, 12 / 255.0f},
        {"grey PNG", png(16, 8, 1), Texture::Format::RGB24, 1e-4f},
        {"grey PNG with alpha", png(16, 8, 2), Texture::Format::RGBA32, 1e-4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture* t = decode(e(), c.bytes);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->width(), 16);
        EXPECT_EQ(t->height(), 8);
        EXPECT_EQ(t->format(), c.format);
        // Texture row 7 is the picture's top row (y 0); a grey picture repeats its one channel.
        const eng::Color topRight = t->getPixel(15, 7);
        EXPECT_NEAR(topRight.r, 240 / 255.0f, c.tolerance);
        const eng::Color bottomLeft = t->getPixel(0, 0);
        EXPECT_NEAR(bottomLeft.r, 0, c.tolerance);
        if (c.format == Texture::Format::RGB24) {
            EXPECT_NEAR(bottomLeft.g, c.name[0] == 'g' ? 0 : 112 / 255.0f, c.tolerance);
        } else {
            EXPECT_NEAR(t->getPixel(3, 3).a, 64 / 255.0f,
                        1e-4f); // the second channel: y * 16 at picture row 4
        }
    }
}

TEST_F(EngineFixture, JpegWhoseHuffmanTableClaimsTooManyCodesIsNoPicture) {
    std::string bytes = jpeg(16, 16);
    ASSERT_NE(decode(e(), bytes), nullptr);
    const size_t table = jpegSegment(bytes, 0xC4);
    ASSERT_NE(table, std::string::npos);
    // After FF C4, the length and the table's class and number come sixteen counts: 8 x 0 and 8 x 255.
    for (size_t i = 0; i < 16; ++i) bytes[table + 5 + i] = char(i < 8 ? 0x00 : 0xFF);
    EXPECT_EQ(decode(e(), bytes), nullptr);
}

TEST_F(EngineFixture, BrokenPicturesAreNoPicture) {
    const std::string goodPng = png(16, 16, 4);
    const std::string goodJpeg = jpeg(16, 16);
    auto withPngHeaderLength = [&](uint32_t length) {
        std::string bytes = goodPng;
        putBigEndian(bytes, 8, length, 4);
        return bytes;
    };
    auto withJpegFrameLength = [&](uint32_t length) {
        std::string bytes = goodJpeg;
        putBigEndian(bytes, jpegSegment(bytes, 0xC0) + 2, length, 2);
        return bytes;
    };
    const std::pair<const char*, std::string> cases[] = {
        {"empty body", ""},
        {"bare PNG signature", goodPng.substr(0, 8)},
        {"bare JPEG signature", goodJpeg.substr(0, 3)},
        {"PNG cut in half", goodPng.substr(0, goodPng.size() / 2)},
        {"PNG without its end", goodPng.substr(0, goodPng.size() - 12)},
        {"JPEG cut in half", goodJpeg.substr(0, goodJpeg.size() / 2)},
        {"JPEG without its end marker", goodJpeg.substr(0, goodJpeg.size() - 2)},
        {"PNG header chunk of length 0", withPngHeaderLength(0)},
        {"PNG header chunk of length 1", withPngHeaderLength(1)},
        {"PNG header chunk of length 65535", withPngHeaderLength(65535)},
        {"PNG header chunk of length 2^31", withPngHeaderLength(0x80000000u)},
        {"JPEG frame header of length 0", withJpegFrameLength(0)},
        {"JPEG frame header of length 1", withJpegFrameLength(1)},
        {"JPEG frame header of length 65535", withJpegFrameLength(65535)},
        {"PNG of 0 x 8", pngDeclaring(0, 8)},
        {"PNG of 65535 x 65535", pngDeclaring(65535, 65535)},
        {"PNG of 2^31 x 1", pngDeclaring(0x80000000u, 1)},
        {"JPEG of 8 x 0", jpegDeclaring(8, 0)},
        {"JPEG of 65535 x 65535", jpegDeclaring(65535, 65535)},
        {"text", "<html><body>404</body></html>"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(decode(e(), bytes), nullptr);
    }
}

// A few thousand damaged copies of good pictures: each is a picture within the caps, decoded the same
// way every time, or no picture.
TEST_F(EngineFixture, DamagedPicturesEndInOnePictureOrNone) {
    ByteMutator mutator({png(12, 10, 4), png(9, 7, 3), png(8, 8, 1), jpeg(12, 10), jpeg(17, 9)}, 36);
    Texture::Limits limits;
    limits.maxWidth = 64;
    limits.maxHeight = 64;
    int pictures = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string bytes = mutator.next();
        if (i % 2 == 0 && bytes.rfind("\x89PNG", 0) == 0) bytes = withGoodChecksums(std::move(bytes));
        Texture* first = decode(e(), bytes, limits);
        Texture* second = decode(e(), bytes, limits);
        ASSERT_EQ(first == nullptr, second == nullptr) << "input " << i;
        if (!first) continue;
        ++pictures;
        ASSERT_LE(first->width(), limits.maxWidth) << "input " << i;
        ASSERT_LE(first->height(), limits.maxHeight) << "input " << i;
        ASSERT_EQ(first->data(), second->data()) << "input " << i;
        e().destroyAsset(first);
        e().destroyAsset(second);
    }
    // Flipped bits inside pixel data leave a picture: the run must have reached the decoders' depths.
    EXPECT_GT(pictures, 0);
}

} // namespace
} // namespace quiz::test
