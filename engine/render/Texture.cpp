/*
 * Makes textures blank or from encoded bytes, and reads and writes their pixels as float colours
 * over one byte buffer. Both ways of making one apply the same size check, and the engine creates
 * the object. Pixel access goes through offset(), which turns coordinates into a byte position.
 * Writes change only the buffer: version_ moves on when apply() is called, which decode does
 * itself and the other writers leave to their caller.
 */
#include "engine/render/Texture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/PictureDecoder.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {

namespace {
// Larger textures are a mistake in the caller, not a picture (about 64 MB of pixels).
constexpr int64_t kMaxPixels = int64_t(1) << 24;

float toFloat(uint8_t b) { return b / 255.0f; }
// The product is taken in 64 bits, because 65536 x 65536 would overflow an int. 4096 x 4096 is
// exactly 2^24 and passes; 4097 x 4096 does not.
bool validSize(int w, int h) { return w > 0 && h > 0 && int64_t(w) * h <= kMaxPixels; }
} // namespace

// A refused size gives a 0 x 0 texture with an empty buffer, which the pixel accessors test for.
// data_ must stay declared after width_, height_ and format_, since its size is computed from all
// three.
Texture::Texture(int width, int height, Format format)
    : width_(validSize(width, height) ? width : 0), height_(validSize(width, height) ? height : 0),
      format_(format), data_(size_t(width_) * height_ * channels(), 0) {}

Texture* Texture::create(Engine& engine, int width, int height, Format format) {
    if (!validSize(width, height)) {
        Log::write("Texture: cannot make a " + std::to_string(width) + " x " + std::to_string(height) +
                   " texture");
        return nullptr;
    }
    return engine.createAsset<Texture>(width, height, format);
}

Texture* Texture::decode(Engine& engine, std::span<const uint8_t> bytes, const Limits& limits) {
    // Empty input returns null without a log line; input that is too long is logged.
    if (bytes.empty() || bytes.size() > limits.maxBytes || bytes.size() > size_t(INT32_MAX)) {
        if (!bytes.empty())
            Log::write("Texture: picture of " + std::to_string(bytes.size()) + " bytes is over the limit");
        return nullptr;
    }
    // The header is checked before any pixel is decoded, so that a picture over the limits is never
    // expanded in memory.
    auto picture = PictureDecoder::decode(bytes, [&limits](const PictureDecoder::Header& header) {
        if (validSize(header.width, header.height) && header.width <= limits.maxWidth &&
            header.height <= limits.maxHeight)
            return true;
        Log::write("Texture: picture of " + std::to_string(header.width) + " x " +
                   std::to_string(header.height) + " is over the limit");
        return false;
    });
    if (!picture) return nullptr;
    const auto [w, h, alpha] = picture->header;
    Texture* tex = engine.createAsset<Texture>(w, h, alpha ? Format::RGBA32 : Format::RGB24);
    // Pictures come top row first; textures keep the bottom row first.
    const size_t row = size_t(w) * tex->channels();
    // Row y of the texture comes from row h - 1 - y of the picture: with h = 3, row 0 is copied
    // from row 2.
    for (int y = 0; y < h; ++y)
        std::copy_n(picture->pixels.begin() + long(size_t(h - 1 - y) * row), row,
                    tex->data_.begin() + long(size_t(y) * row));
    tex->apply();
    return tex;
}

Texture* Texture::decode(Engine& engine, std::span<const uint8_t> bytes) {
    return decode(engine, bytes, Limits{});
}

// Needs a texture with pixels: at width 0 the clamp would get an upper bound of -1, below its
// lower one. In a 4 x 2 RGB24 texture (5, 1) clamps to (3, 1), giving (1 * 4 + 3) * 3 = 21.
size_t Texture::offset(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return (size_t(y) * width_ + x) * channels();
}

Color Texture::getPixel(int x, int y) const {
    if (data_.empty()) return {0, 0, 0, 0};
    const uint8_t* p = data_.data() + offset(x, y);
    return {toFloat(p[0]), toFloat(p[1]), toFloat(p[2]), format_ == Format::RGBA32 ? toFloat(p[3]) : 1.0f};
}

void Texture::setPixel(int x, int y, Color c) {
    if (data_.empty()) return;
    uint8_t* p = data_.data() + offset(x, y);
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    if (format_ == Format::RGBA32) p[3] = toByte(c.a);
}

std::vector<Color> Texture::getPixels() const {
    std::vector<Color> out;
    out.reserve(size_t(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.push_back(getPixel(x, y));
    return out;
}

// The count is checked before the first write, so a refusal leaves the picture whole. The colours
// are indexed as y * width + x, the order getPixels returns.
bool Texture::setPixels(std::span<const Color> pixels) {
    if (pixels.size() != size_t(width_) * height_) {
        Log::write("Texture: SetPixels needs " + std::to_string(size_t(width_) * height_) + " colours, got " +
                   std::to_string(pixels.size()));
        return false;
    }
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) setPixel(x, y, pixels[size_t(y) * width_ + x]);
    return true;
}

// A refused size keeps the old pixels. On success the version stays as it was, so apply() must
// follow.
bool Texture::resize(int width, int height) {
    if (!validSize(width, height)) return false;
    width_ = width;
    height_ = height;
    data_.assign(size_t(width) * height * channels(), 0);
    return true;
}

} // namespace eng
