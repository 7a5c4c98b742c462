// How wide a character prints and how tall a line is, at a font size in layout units. Labels lay out
// their text through the engine's metrics: the fixed ones unless the program installs the real font.
#pragma once

#include <memory>

namespace eng {
class Engine;
}

namespace ui {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float advance(char32_t c, int fontSize) const = 0;
    virtual float lineHeight(int fontSize) const = 0;

    static const FontMetrics& current(eng::Engine& engine);
    static void install(eng::Engine& engine, std::shared_ptr<const FontMetrics> metrics);
};

} // namespace ui
