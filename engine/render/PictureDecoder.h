// Turns downloaded bytes into pixels with libpng and libjpeg, decoders made to face hostile input. The
// picture's header is read first and shown to the caller, who may refuse it before any pixel is decoded.
// Every broken file ends in "no picture": the libraries' errors come back to the frame that called them,
// which holds nothing that needs cleaning up, and the decoder frees what it made.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace eng {

class PictureDecoder {
public:
    struct Header {
        int width = 0;
        int height = 0;
        bool alpha = false;
    };
    // 8-bit RGBA when the header has alpha, RGB otherwise; the top row first.
    struct Picture {
        Header header;
        std::vector<uint8_t> pixels;
    };
    using Accept = std::function<bool(const Header&)>;

    // The picture, or nothing when the bytes are no PNG or JPEG, are broken, or `accept` refuses the
    // header.
    static std::optional<Picture> decode(std::span<const uint8_t> bytes, const Accept& accept);

private:
    static std::optional<Picture> decodePng(std::span<const uint8_t> bytes, const Accept& accept);
    static std::optional<Picture> decodeJpeg(std::span<const uint8_t> bytes, const Accept& accept);
};

} // namespace eng
