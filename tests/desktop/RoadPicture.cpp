/*
 * Loads the pictures of a road with the areas stored beside them and checks each in turn, in the
 * order the road names its screens. Each picture is checked against the one before it, so the
 * order matters. Problems are reported as non-fatal test failures, which lets the functions still
 * return what they have read.
 */
#include "tests/desktop/RoadPicture.h"

#include "apps/game/AutoPlay.h"
#include "engine/desktop/DesktopApp.h"
#include "engine/json/Json.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace quiz::test {

std::optional<RoadPicture> RoadPicture::read(const std::filesystem::path& stem, std::string& error) {
    RoadPicture picture;
    picture.shot = eng::Screenshot::readPng(stem.string() + ".png");
    std::ifstream in(stem.string() + ".json");
    std::stringstream text;
    text << in.rdbuf();
    const eng::Json json = eng::Json::parse(text.str()).value;
    // Both lists come from the same JSON, and either one failing rejects the picture. The id and
    // caption are optional here and stay empty when absent; readRoad then reports an id that
    // differs from the screen's.
    auto areas = PictureCheck::fromJson(json, error);
    auto labels = PictureCheck::fromJson(json, error, "labels");
    if (!areas || !labels) return std::nullopt;
    picture.areas = std::move(*areas);
    picture.labels = std::move(*labels);
    if (const eng::Json* id = json.find("id")) picture.id = id->asString();
    if (const eng::Json* caption = json.find("caption")) picture.caption = caption->asString();
    return picture;
}

std::vector<PictureCheck::Area> RoadPicture::checked() const {
    std::vector<PictureCheck::Area> all = areas;
    all.insert(all.end(), labels.begin(), labels.end());
    return all;
}

std::vector<RoadPicture> RoadPicture::readRoad(const std::filesystem::path& folder, const std::string& road,
                                               const std::string& language, eng::Engine& engine) {
    // An empty list would pass the loop without checking anything, so it is reported as a failure.
    const std::vector<std::string> screens = AutoPlay::pictureScreens(road, engine);
    EXPECT_FALSE(screens.empty()) << "the road " << road << " takes no pictures";
    // A default configuration supplies the window size each picture must have.
    const eng::DesktopApp::Config window;
    std::vector<RoadPicture> pictures;
    // Still empty when the first screen is checked, as nothing comes before it.
    eng::Screenshot before;
    for (const std::string& screen : screens) {
        const std::filesystem::path stem = folder / AutoPlay::fileStem(screen, language);
        SCOPED_TRACE(stem.string());
        std::string error;
        std::optional<RoadPicture> picture = read(stem, error);
        EXPECT_TRUE(picture) << error;
        // Without this picture the next one would have no predecessor to be compared with. A wrong
        // id, a wrong size or a failed check does not stop the loop.
        if (!picture) break;
        EXPECT_EQ(picture->id, screen);
        EXPECT_EQ(picture->shot.width, window.windowWidth);
        EXPECT_EQ(picture->shot.height, window.windowHeight);
        // The splash is a picture alone: no label or sprite to look for.
        if (screen != "splash") {
            EXPECT_FALSE(picture->areas.empty());
        }
        const std::vector<std::string> problems = PictureCheck::check(picture->shot, before, picture->checked());
        if (!problems.empty()) {
            // Kept for a look: the test's folder goes when it ends.
            const std::string kept = testing::TempDir() + stem.filename().string() + ".png";
            picture->shot.writePng(kept);
            ADD_FAILURE() << "the picture " << kept << ": " << testing::PrintToString(problems);
        }
        // Copied before the next line moves the picture into the result.
        before = picture->shot;
        pictures.push_back(std::move(*picture));
    }
    return pictures;
}

} // namespace quiz::test
