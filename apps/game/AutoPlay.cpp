/*
 * Plays a named road frame by frame and writes a PNG and a JSON for its picture steps. The first
 * afterFrame builds the kit, the steps and the player through start; each call then lends its
 * frame to takePicture through frame_, lets the player act and turns the player's state into an
 * exit code, or into nothing while the road goes on. ready has to succeed first, because start
 * dereferences the road's builder unchecked. Problems travel as strings, empty for success, until
 * failed prints them.
 */
#include "apps/game/AutoPlay.h"

#include "apps/game/Roads.h"
#include "apps/game/ServerControls.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "sdk/Tamberlyn2.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

namespace quiz {

bool AutoPlay::ready(std::string& error) const {
    if (!Roads::find(road_)) {
        std::string known;
        for (const std::string& name : Roads::names()) known += (known.empty() ? "" : ", ") + name;
        error = "no road named '" + road_ + "' (roads: " + known + ")";
        return false;
    }
    // With an error_code a failure is reported instead of thrown. A folder that already exists is
    // no failure, so a second run writes into the same one.
    std::error_code failed;
    std::filesystem::create_directories(folder_, failed);
    if (failed || !std::filesystem::is_directory(folder_)) {
        error = "cannot make the folder '" + folder_ + "' for the pictures";
        return false;
    }
    return true;
}

std::string AutoPlay::languageTag(eng::SystemLanguage system) {
    return GameSystem::languageOfSystem(system) == CONST::LANGUAGE_ZH_TW ? "zh" : "en";
}

std::string AutoPlay::fileStem(const std::string& id, const std::string& language) {
    std::string stem;
    for (char c : id) {
        // isalnum and tolower are undefined for negative values, which a plain char may hold for
        // bytes above 127. "Hub_Guide" with "en" becomes "hub-guide-en".
        const auto u = static_cast<unsigned char>(c);
        stem += std::isalnum(u) ? static_cast<char>(std::tolower(u)) : '-';
    }
    return stem + "-" + language;
}

std::vector<std::string> AutoPlay::pictureScreens(const std::string& road, eng::Engine& engine) {
    std::vector<std::string> screens;
    const Roads::Builder* builder = Roads::find(road);
    if (!builder) return screens;
    // Steps may keep a reference to the kit in their lambdas, so it has to outlive the loop; only
    // the screen ids are copied out.
    RoadKit kit(engine);
    for (const RoadStep& step : (*builder)(kit))
        if (step.picture) screens.push_back(step.picture->screen);
    return screens;
}

// Compares file stems rather than raw ids, since distinct ids can share a file: "Hub_1" and
// "hub-1" both give "hub-1-" here.
std::string AutoPlay::repeatedId(const std::vector<RoadStep>& steps) {
    std::set<std::string> stems;
    for (const RoadStep& step : steps)
        if (step.picture && !stems.insert(fileStem(step.picture->screen, "")).second) return step.picture->screen;
    return "";
}

std::string AutoPlay::writePicture(const PictureShot& shot, const std::string& caption) {
    const std::filesystem::path stem = std::filesystem::path(folder_) / fileStem(shot.screen, language_);
    if (!shot.picture.writePng(stem.string() + ".png"))
        return "the window's picture could not be written to " + stem.string() + ".png";
    // The first shot.widgets areas belong to the step and the rest are drawn labels: of 5 areas
    // with widgets at 2, two go to the first list and three to the second.
    const auto labels = shot.areas.begin() + static_cast<std::ptrdiff_t>(shot.widgets);
    eng::Json json = PictureCheck::toJson({shot.areas.begin(), labels}, {labels, shot.areas.end()});
    json.set("id", shot.screen);
    json.set("caption", caption);
    json.set("index", static_cast<int32_t>(pictures_));
    std::ofstream file(stem.string() + ".json");
    file << json.dump() << '\n';
    return file ? "" : "cannot write " + stem.string() + ".json";
}

// Written even when it fails its check, so that the wrong picture can be looked at.
std::string AutoPlay::takePicture(const RoadStep::Picture& step, const std::vector<PictureCheck::Area>& widgets) {
    if (!frame_) return "no frame drawn";
    PictureShot shot = PictureShot::take(step.screen, frame_->picture(), widgets, frame_->letterbox, before_);
    ++pictures_; // the picture's place in the road, from 1
    if (const std::string unwritten = writePicture(shot, step.caption); !unwritten.empty()) return unwritten;
    // Moved only once writePicture is done with the image; the next picture is compared with this
    // one.
    before_ = std::move(shot.picture);
    return shot.problemText();
}

std::string AutoPlay::start(const eng::DesktopApp::Frame& frame) {
    language_ = languageTag(frame.engine.platform().systemLanguage);
    kit_ = std::make_unique<RoadKit>(frame.engine);
    // A null body means a GET, anything else a POST. The lambda owns its ServerControls, so the
    // connection settings live as long as the kit's control.
    kit_->control = [controls = ServerControls(Tamberlyn2::SERVER_URL())](const std::string& path,
                                                                          const eng::Json& body) {
        return body.isNull() ? controls.get(path) : controls.post(path, body);
    };
    auto taker = [this](const RoadStep::Picture& picture, const std::vector<PictureCheck::Area>& areas) {
        return takePicture(picture, areas);
    };
    // These steps can refer to the kit, which is why kit_ is declared before player_ and so
    // destroyed after it.
    std::vector<RoadStep> steps = (*Roads::find(road_))(*kit_);
    if (const std::string id = repeatedId(steps); !id.empty())
        return "two of its pictures have the id " + id + ", so one would overwrite the other";
    player_ = std::make_unique<ScriptedPlayer>(frame.engine, std::move(steps), taker, frame.letterbox);
    return "";
}

int AutoPlay::failed(const std::string& why) const {
    std::fprintf(stderr, "autoplay: the road %s failed: %s\n", road_.c_str(), why.c_str());
    return kRoadFailed;
}

std::optional<int> AutoPlay::afterFrame(const eng::DesktopApp::Frame& frame) {
    if (!player_)
        if (const std::string refused = start(frame); !refused.empty()) return failed(refused);
    frame_ = &frame;
    player_->setLetterbox(frame.letterbox);
    player_->afterFrame();
    frame_ = nullptr;
    // Looked at before the quit request, so a quit that arrives in the frame where the road ends
    // still returns 0.
    if (player_->finished()) {
        std::printf("autoplay: the road %s done, %zu pictures in %s\n", road_.c_str(), pictures_,
                    folder_.c_str());
        return 0;
    }
    if (player_->failed()) return failed(player_->failure());
    if (frame.engine.platform().quitRequested())
        return failed("the game quit at step \"" + player_->stepName() + "\", before the road's end");
    return std::nullopt;
}

} // namespace quiz
