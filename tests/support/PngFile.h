// PNG files made in memory for the tests that serve pictures over the fake transport.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace quiz::test {

class PngFile {
public:
    // A w x h picture of one colour (alpha ignored), as the file's bytes.
    static std::string solid(int w, int h, eng::Color colour);
};

} // namespace quiz::test
