#include "tests/desktop/RoadPicture.h"

#include "engine/json/Json.h"

#include <fstream>
#include <sstream>

namespace quiz::test {

std::optional<RoadPicture> RoadPicture::read(const std::filesystem::path& stem, std::string& error) {
    RoadPicture picture;
    picture.shot = eng::Screenshot::readPng(stem.string() + ".png");
    std::ifstream in(stem.string() + ".json");
    std::stringstream text;
    text << in.rdbuf();
    auto areas = PictureCheck::fromJson(eng::Json::parse(text.str()).value, error);
    if (!areas) return std::nullopt;
    picture.areas = std::move(*areas);
    return picture;
}

} // namespace quiz::test
