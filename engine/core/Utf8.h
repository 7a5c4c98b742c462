// UTF-8 to code points and back, for laying text out character by character. Bytes that are not
// valid UTF-8 become U+FFFD, one per bad byte, so nothing is silently dropped.
#pragma once

#include <string>
#include <string_view>

namespace eng {

class Utf8 {
public:
    static std::u32string decode(std::string_view text);
    static std::string encode(std::u32string_view text);
    // A character that takes a full cell in the fixed metrics (CJK, kana, hangul, full-width forms).
    static bool isWide(char32_t c);
};

} // namespace eng
