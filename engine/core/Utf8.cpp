/*
 * Converts between UTF-8 bytes and code points and tells wide characters from narrow ones.
 * decode() asks readLead() what a first byte promises, then checks that the following bytes keep
 * the promise; encode() picks the byte count from the code point's size. Both put U+FFFD in place
 * of what is not valid.
 */
#include "engine/core/Utf8.h"

namespace eng {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

struct Lead {
    int length = 0;       // bytes in the sequence; 0 for a byte that cannot start one
    char32_t value = 0;   // the lead byte's payload bits
    char32_t minimum = 0; // the smallest code point of that length (longer forms are invalid)
};

Lead readLead(unsigned char b) {
    if (b < 0x80) return {1, b, 0};
    if ((b & 0xE0) == 0xC0) return {2, char32_t(b & 0x1F), 0x80};
    if ((b & 0xF0) == 0xE0) return {3, char32_t(b & 0x0F), 0x800};
    if ((b & 0xF8) == 0xF0) return {4, char32_t(b & 0x07), 0x10000};
    return {};
}
} // namespace

std::u32string Utf8::decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const Lead l = readLead(static_cast<unsigned char>(text[i]));
        const size_t length = static_cast<size_t>(l.length);
        char32_t value = l.value;
        // Also catches a sequence cut off by the end of the text, which keeps the reads below in
        // bounds.
        if (length == 0 || i + length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        bool ok = true;
        for (size_t k = 1; k < length && ok; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            ok = (b & 0xC0) == 0x80;
            value = (value << 6) | (b & 0x3F);
        }
        // An overlong form such as C0 80 decodes to 0, under its minimum of 0x80, and is refused.
        if (!ok || value < l.minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            out.push_back(kReplacement);
            // Steps one byte only, so a good character inside the failed sequence is kept: E2 82
            // 41 gives U+FFFD, U+FFFD, A.
            ++i;
            continue;
        }
        out.push_back(value);
        i += length;
    }
    return out;
}

std::string Utf8::encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Replaced before the length is chosen, so a lone surrogate comes out as EF BF BD.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // U+20AC, for example, becomes E2 82 AC: its top 4 bits, then 6, then 6.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool Utf8::isWide(char32_t c) {
    // Bounds are inclusive; emoji such as U+1F600 fall outside them and count as narrow.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

} // namespace eng
