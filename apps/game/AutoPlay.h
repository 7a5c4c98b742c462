// quiz-game --autoplay: the scripted player walks a road in the desktop window at real time. Each picture
// step writes the window as drawn into DIR as a PNG, with beside it a JSON file of the step's widgets (their
// window rectangles and drawn colours), so that the pictures can be checked afterwards as the headless
// ones are. The run ends when the road does: 0 at its end, kRoadFailed (the failing step named on
// stderr) otherwise.
#pragma once

#include "apps/game/RoadKit.h"
#include "apps/game/ScriptedPlayer.h"
#include "engine/desktop/DesktopApp.h"

#include <memory>
#include <optional>
#include <string>

namespace quiz {

class AutoPlay {
public:
    static constexpr int kRoadFailed = 6;

    AutoPlay(std::string folder, std::string road) : folder_(std::move(folder)), road_(std::move(road)) {}

    // False, with the reason, when the road is unknown or the folder cannot be made.
    bool ready(std::string& error) const;
    std::optional<int> afterFrame(const eng::DesktopApp::Frame& frame);

    // The name of the files of the road's picture `index` (0-based) of a screen: "01-the-title".
    static std::string fileStem(size_t index, const std::string& screen);
    // The screens of a road's picture steps, in order (the steps are built, not walked).
    static std::vector<std::string> pictureScreens(const std::string& road, eng::Engine& engine);

private:
    std::string writePicture(const std::string& screen, const std::vector<PictureCheck::Area>& areas);

    std::string folder_;
    std::string road_;
    std::unique_ptr<RoadKit> kit_;
    std::unique_ptr<ScriptedPlayer> player_;
    const eng::DesktopApp::Frame* frame_ = nullptr; // the frame being looked at, during afterFrame
    size_t pictures_ = 0;
};

} // namespace quiz
