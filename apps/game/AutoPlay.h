// quiz-game --autoplay: the scripted player walks a road in the desktop window at real time. Each picture
// step checks the window as drawn as the headless runs check theirs (PictureShot: the step's widgets and
// every drawn label, against the picture before) and writes it into DIR as "<id>-zh.png" or "<id>-en.png",
// by the language the run started in, with beside it "<id>-zh.json": the picture's id, its caption, its
// place among the road's pictures ("index", from 1) and its checked areas (the step's "widgets" and the
// drawn "labels": their window rectangles and drawn colours). The run ends when the road does: 0 at
// its end, kRoadFailed otherwise, the failing step and picture named on stderr.
#pragma once

#include "apps/game/PictureShot.h"
#include "apps/game/RoadKit.h"
#include "apps/game/ScriptedPlayer.h"
#include "engine/desktop/DesktopApp.h"
#include "engine/platform/Platform.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quiz {

class AutoPlay {
public:
    static constexpr int kRoadFailed = 6;

    AutoPlay(std::string folder, std::string road) : folder_(std::move(folder)), road_(std::move(road)) {}

    // False, with the reason, when the road is unknown or the folder cannot be made.
    bool ready(std::string& error) const;
    std::optional<int> afterFrame(const eng::DesktopApp::Frame& frame);

    // "zh" for a run that starts in traditional Chinese, "en" for one that starts in English.
    static std::string languageTag(eng::SystemLanguage system);
    // The name of the files of a picture: its id (anything but letters, digits and '-' made '-') and the
    // run's language tag, "hub-guide-en".
    static std::string fileStem(const std::string& id, const std::string& language);
    // The ids of a road's picture steps, in order (the steps are built, not walked).
    static std::vector<std::string> pictureScreens(const std::string& road, eng::Engine& engine);
    // The first id that names two pictures of the steps, "" when each is unique.
    static std::string repeatedId(const std::vector<RoadStep>& steps);

private:
    // Builds the road's steps and its player; what is wrong with the road, "" when nothing is.
    std::string start(const eng::DesktopApp::Frame& frame);
    std::string takePicture(const RoadStep::Picture& step, const std::vector<PictureCheck::Area>& widgets);
    std::string writePicture(const PictureShot& shot, const std::string& caption);
    int failed(const std::string& why) const;

    std::string folder_;
    std::string road_;
    std::string language_; // the tag of the run's first language
    std::unique_ptr<RoadKit> kit_;
    std::unique_ptr<ScriptedPlayer> player_;
    const eng::DesktopApp::Frame* frame_ = nullptr; // the frame being looked at, during afterFrame
    eng::Screenshot before_;                        // the road's last picture
    size_t pictures_ = 0;
};

} // namespace quiz
