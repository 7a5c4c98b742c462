#include "apps/game/AutoPlay.h"

#include "apps/game/Roads.h"
#include "apps/game/ServerControls.h"
#include "sdk/Tamberlyn2.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace quiz {

bool AutoPlay::ready(std::string& error) const {
    if (!Roads::find(road_)) {
        std::string known;
        for (const std::string& name : Roads::names()) known += (known.empty() ? "" : ", ") + name;
        error = "no road named '" + road_ + "' (roads: " + known + ")";
        return false;
    }
    std::error_code failed;
    std::filesystem::create_directories(folder_, failed);
    if (failed || !std::filesystem::is_directory(folder_)) {
        error = "cannot make the folder '" + folder_ + "' for the pictures";
        return false;
    }
    return true;
}

std::string AutoPlay::fileStem(size_t index, const std::string& screen) {
    char number[16];
    std::snprintf(number, sizeof number, "%02zu-", index + 1);
    std::string stem = number;
    for (char c : screen) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u))
            stem += static_cast<char>(std::tolower(u));
        else if (!stem.empty() && stem.back() != '-')
            stem += '-';
    }
    while (stem.back() == '-') stem.pop_back();
    return stem;
}

std::vector<std::string> AutoPlay::pictureScreens(const std::string& road, eng::Engine& engine) {
    std::vector<std::string> screens;
    const Roads::Builder* builder = Roads::find(road);
    if (!builder) return screens;
    RoadKit kit(engine);
    for (const RoadStep& step : (*builder)(kit))
        if (step.picture) screens.push_back(step.picture->screen);
    return screens;
}

std::string AutoPlay::writePicture(const std::string& screen, const std::vector<PictureCheck::Area>& areas) {
    const std::filesystem::path stem = std::filesystem::path(folder_) / fileStem(pictures_++, screen);
    if (!frame_ || !frame_->picture().writePng(stem.string() + ".png"))
        return "the window's picture could not be written to " + stem.string() + ".png";
    std::ofstream json(stem.string() + ".json");
    json << PictureCheck::toJson(areas).dump() << '\n';
    return json ? "" : "cannot write " + stem.string() + ".json";
}

std::optional<int> AutoPlay::afterFrame(const eng::DesktopApp::Frame& frame) {
    if (!player_) {
        kit_ = std::make_unique<RoadKit>(frame.engine);
        kit_->control = [controls = ServerControls(Tamberlyn2::SERVER_URL())](const std::string& path,
                                                                              const eng::Json& body) {
            return body.isNull() ? controls.get(path) : controls.post(path, body);
        };
        auto taker = [this](const std::string& screen, const std::vector<PictureCheck::Area>& areas) {
            return writePicture(screen, areas);
        };
        player_ = std::make_unique<ScriptedPlayer>(frame.engine, (*Roads::find(road_))(*kit_), taker,
                                                   frame.letterbox);
    }
    frame_ = &frame;
    player_->setLetterbox(frame.letterbox);
    player_->afterFrame();
    frame_ = nullptr;
    if (player_->finished()) {
        std::printf("autoplay: the road %s done, %zu pictures in %s\n", road_.c_str(), pictures_,
                    folder_.c_str());
        return 0;
    }
    if (player_->failed()) {
        std::fprintf(stderr, "autoplay: the road %s failed: %s\n", road_.c_str(), player_->failure().c_str());
        return kRoadFailed;
    }
    return std::nullopt;
}

} // namespace quiz
