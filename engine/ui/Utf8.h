// UTF-8 to code points and back, for laying text out character by character. Bytes that are not
// valid UTF-8 become U+FFFD, one per bad byte, so nothing is silently dropped.
#pragma once

#include <string>
#include <string_view>

namespace ui {

class Utf8 {
public:
    static std::u32string decode(std::string_view text);
    static std::string encode(std::u32string_view text);
};

} // namespace ui
