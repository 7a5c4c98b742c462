// A picture the program wrote on an --autoplay road, read back: the PNG of the window and, beside it, the
// areas of the step's widgets as the program laid them out.
#pragma once

#include "apps/game/PictureCheck.h"
#include "engine/desktop/Screenshot.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quiz::test {

struct RoadPicture {
    eng::Screenshot shot;
    std::vector<PictureCheck::Area> areas;

    // The files "<stem>.png" and "<stem>.json"; nothing, with the reason in `error`, when the areas
    // cannot be read.
    static std::optional<RoadPicture> read(const std::filesystem::path& stem, std::string& error);
};

} // namespace quiz::test
