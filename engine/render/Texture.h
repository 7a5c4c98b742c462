// A picture in memory: w x h pixels, RGBA32 or RGB24 (whose alpha always reads 1). Pixel (0, 0) is
// the bottom-left; the float accessors read and write row after row from the bottom. A texture is an
// asset: it lives outside the tree, messages can carry a Ref to it, and destroying it takes effect at
// once. Decoding takes downloaded bytes (PNG or JPEG) and refuses anything over its limits.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace eng {

class Engine;

class Texture : public Asset {
public:
    enum class Format { RGBA32, RGB24 };

    // Caps on what a download may make us decode: the bytes received and the picture's size.
    struct Limits {
        size_t maxBytes = 1 << 20;
        int maxWidth = 1024;
        int maxHeight = 1024;
    };

    Texture(int width, int height, Format format = Format::RGBA32);

    // A new texture owned by the engine; null for a size that is not positive.
    static Texture* create(Engine& engine, int width, int height, Format format = Format::RGBA32);
    // The picture in `bytes`, or null when they hold no picture or break a limit.
    static Texture* decode(Engine& engine, std::span<const uint8_t> bytes, const Limits& limits);
    static Texture* decode(Engine& engine, std::span<const uint8_t> bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }

    // Coordinates outside the picture are clamped to its edge.
    Color getPixel(int x, int y) const;
    void setPixel(int x, int y, Color color);
    std::vector<Color> getPixels() const;
    // False (and nothing changes) unless there is exactly one colour per pixel.
    bool setPixels(std::span<const Color> pixels);
    // Makes the pixels written so far the ones that are drawn.
    void apply() { ++version_; }
    // How many times apply() ran: the drawer uploads again when it changes.
    uint64_t version() const { return version_; }
    // Resizes; the content is cleared to transparent black.
    bool resize(int width, int height);

    // Raw rows, bottom first, 4 or 3 bytes a pixel.
    const std::vector<uint8_t>& data() const { return data_; }
    // The same to write in place (for instance by slices on several threads, each its own rows); then
    // apply().
    std::span<uint8_t> pixelBytes() { return data_; }
    // A channel's byte as setPixel writes it: clamped to [0, 1], rounded to the nearest 1/255.
    static uint8_t toByte(float v) {
        // Rounds half away from zero as lround does; exact, as a float plus a half fits a double.
        const float scaled = math::clamp01(v) * 255.0f;
        return scaled >= 0 ? static_cast<uint8_t>(static_cast<int>(double(scaled) + 0.5)) : 0; // NaN: 0
    }

private:
    int channels() const { return format_ == Format::RGBA32 ? 4 : 3; }
    size_t offset(int x, int y) const;

    int width_;
    int height_;
    Format format_;
    std::vector<uint8_t> data_;
    uint64_t version_ = 0;
};

} // namespace eng
