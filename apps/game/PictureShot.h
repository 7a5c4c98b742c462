// One picture of a road, checked as it is taken: the step's widgets and every label the frame draws
// (DrawnTextCheck) become its areas, and the picture passes PictureCheck against the one before it.
// The headless runs and the desktop's autoplay take their pictures through this, so both check alike.
#pragma once

#include "apps/game/PictureCheck.h"
#include "engine/desktop/Letterbox.h"
#include "engine/desktop/Screenshot.h"

#include <string>
#include <vector>

namespace quiz {

struct PictureShot {
    std::string screen;
    eng::Screenshot picture;
    std::vector<PictureCheck::Area> areas; // the step's widgets, then the drawn labels
    size_t widgets = 0;                    // how many of the areas are the step's widgets
    std::vector<std::string> problems;

    // The picture of the current frame, drawn through `letterbox`, with the step's widget areas; `before`
    // is the road's picture before it (empty for the first).
    static PictureShot take(std::string screen, eng::Screenshot picture, std::vector<PictureCheck::Area> widgets,
                            const eng::Letterbox& letterbox, const eng::Screenshot& before);

    // The problems in one line, "" when the picture passed.
    std::string problemText() const;
};

} // namespace quiz
