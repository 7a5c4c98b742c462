// A picture the program wrote on an --autoplay road, read back: the PNG of the window and, beside it, its
// id, its caption, the areas of the step's widgets and of the labels the frame drew, as the program laid
// them out and checked them.
#pragma once

#include "apps/game/PictureCheck.h"
#include "engine/core/Engine.h"
#include "engine/desktop/Screenshot.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quiz::test {

struct RoadPicture {
    eng::Screenshot shot;
    std::string id, caption;
    std::vector<PictureCheck::Area> areas;  // the step's widgets
    std::vector<PictureCheck::Area> labels; // the labels the frame drew

    // The files "<stem>.png" and "<stem>.json"; nothing, with the reason in `error`, when the areas
    // cannot be read.
    static std::optional<RoadPicture> read(const std::filesystem::path& stem, std::string& error);
    // Every picture of the road the program wrote into `folder` in the run's language ("en", "zh"), in the
    // road's order, each of the window's size and passing the check the program made against the one
    // before it; what is wrong is reported, and the pictures up to there returned.
    static std::vector<RoadPicture> readRoad(const std::filesystem::path& folder, const std::string& road,
                                             const std::string& language, eng::Engine& engine);

    // The widgets' areas and the labels', as the program checked them.
    std::vector<PictureCheck::Area> checked() const;
};

} // namespace quiz::test
