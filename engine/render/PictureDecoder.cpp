#include "engine/render/PictureDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <png.h>

namespace eng {
namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kJpegSignature[3] = {0xff, 0xd8, 0xff};
// A progressive JPEG may repeat scans without end, each a pass over the whole picture; real pictures
// have about ten.
constexpr int kMaxJpegScans = 256;

bool startsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// Everything a decoding run makes lives here, outside the frame that libpng or libjpeg may jump back
// to, so that a jump skips no destructor.
struct Work {
    std::span<const uint8_t> bytes;
    const PictureDecoder::Accept* accept = nullptr;
    PictureDecoder::Picture picture;
    std::vector<uint8_t*> rows;
    size_t read = 0; // PNG bytes handed to libpng so far

    // Sizes the picture once the header is accepted; false when it is refused.
    bool begin(int width, int height, bool alpha) {
        picture.header = {width, height, alpha};
        if (!(*accept)(picture.header)) return false;
        const size_t row = size_t(width) * (alpha ? 4 : 3);
        picture.pixels.assign(row * size_t(height), 0);
        rows.resize(size_t(height));
        for (size_t y = 0; y < rows.size(); ++y) rows[y] = picture.pixels.data() + y * row;
        return true;
    }
};

// --- PNG ---

void pngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWarning(png_structp, png_const_charp) {}

void pngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* work = static_cast<Work*>(png_get_io_ptr(png));
    if (length > work->bytes.size() - work->read) png_error(png, "truncated");
    std::memcpy(out, work->bytes.data() + work->read, length);
    work->read += length;
}

// libpng leaves this frame by longjmp on any error: it holds no object with a destructor.
bool readPng(png_structp png, png_infop info, Work& work) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &work, pngRead);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colour = png_get_color_type(png, info);
    const bool alpha = (colour & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    // Palettes, grey and low bit depths become 8-bit RGB(A).
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * (alpha ? 4 : 3)) return false;
    if (!work.begin(int(width), int(height), alpha)) return false;
    png_read_image(png, work.rows.data());
    png_read_end(png, nullptr);
    return true;
}

// --- JPEG ---

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void jpegError(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }
// Warnings are corrupt data that libjpeg would paint over in grey (a cut-off file among them): no picture.
void jpegWarning(j_common_ptr cinfo, int level) {
    if (level < 0) jpegError(cinfo);
}

void jpegProgress(j_common_ptr cinfo) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decompress->input_scan_number > kMaxJpegScans) jpegError(cinfo);
}

// libjpeg leaves this frame by longjmp on any error: it holds no object with a destructor.
bool readJpeg(jpeg_decompress_struct& cinfo, JpegError& error, jpeg_progress_mgr* progress, Work& work) {
    if (setjmp(error.jump)) return false;
    jpeg_create_decompress(&cinfo);
    cinfo.progress = progress;
    jpeg_mem_src(&cinfo, work.bytes.data(), static_cast<unsigned long>(work.bytes.size()));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) return false;
    if (cinfo.image_width > INT32_MAX || cinfo.image_height > INT32_MAX) return false;
    if (!work.begin(int(cinfo.image_width), int(cinfo.image_height), false)) return false;
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_width != cinfo.image_width || cinfo.output_height != cinfo.image_height ||
        cinfo.output_components != 3)
        return false;
    while (cinfo.output_scanline < cinfo.output_height)
        jpeg_read_scanlines(&cinfo, work.rows.data() + cinfo.output_scanline,
                            cinfo.output_height - cinfo.output_scanline);
    jpeg_finish_decompress(&cinfo);
    return true;
}

} // namespace

std::optional<PictureDecoder::Picture> PictureDecoder::decode(std::span<const uint8_t> bytes,
                                                              const Accept& accept) {
    if (startsWith(bytes, kPngSignature)) return decodePng(bytes, accept);
    if (startsWith(bytes, kJpegSignature)) return decodeJpeg(bytes, accept);
    return std::nullopt;
}

std::optional<PictureDecoder::Picture> PictureDecoder::decodePng(std::span<const uint8_t> bytes,
                                                                 const Accept& accept) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    Work work{bytes, &accept, {}, {}, 0};
    const bool ok = info && readPng(png, info, work);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!ok) return std::nullopt;
    return std::move(work.picture);
}

std::optional<PictureDecoder::Picture> PictureDecoder::decodeJpeg(std::span<const uint8_t> bytes,
                                                                  const Accept& accept) {
    jpeg_decompress_struct cinfo{};
    JpegError error{};
    cinfo.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegError;
    error.manager.emit_message = jpegWarning;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = jpegProgress;
    Work work{bytes, &accept, {}, {}, 0};
    const bool ok = readJpeg(cinfo, error, &progress, work);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) return std::nullopt;
    return std::move(work.picture);
}

} // namespace eng
