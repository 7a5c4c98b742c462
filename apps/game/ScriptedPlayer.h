// A scripted player: walks a road (a list of steps) through the running game, advanced once per frame
// by whichever loop runs the engine (a test's, or the desktop program's at real time). It sees what a
// player sees and acts through the screen. A picture step hands its screen and the areas of its widgets
// to the picture taker, whose complaint fails the step. A step that does not come fails the road with
// its name, the last log lines and the text of any open popup.
#pragma once

#include "apps/game/PictureCheck.h"
#include "apps/game/RoadStep.h"
#include "engine/core/Engine.h"
#include "engine/desktop/Letterbox.h"

#include <functional>
#include <string>
#include <vector>

namespace quiz {

class ScriptedPlayer {
public:
    // Takes the picture of the frame just drawn for the step's picture (its id and caption) with the
    // areas of its widgets; "" when it is right, else what is wrong.
    using PictureTaker =
        std::function<std::string(const RoadStep::Picture& picture, const std::vector<PictureCheck::Area>& areas)>;

    static constexpr int kLogLinesShown = 8;
    // Frames a step's action is given before the next step looks: a tap's press and release.
    static constexpr int kSettleFrames = 2;
    // A picture waits until its widgets show at this alpha at least (not while they fade).
    static constexpr float kShownAlpha = 0.99f;
    // A picture is taken once its step's condition has held this long (engine seconds, unscaled; the
    // screen's entry animations settled), at the first frame its widgets are then shown in full. The
    // condition must hold throughout.
    static constexpr double kPictureSettle = 0.5;

    ScriptedPlayer(eng::Engine& engine, std::vector<RoadStep> road, PictureTaker pictures,
                   eng::Letterbox letterbox);

    // After each frame of the engine.
    void afterFrame();
    // Where the design screen lies in the window (a window may be resized).
    void setLetterbox(const eng::Letterbox& letterbox) { letterbox_ = letterbox; }

    bool running() const { return !finished() && !failed(); }
    bool finished() const { return next_ >= road_.size() && failure_.empty(); }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // The name of the step waited for, or of the last one when the road is done.
    std::string stepName() const;
    size_t stepsDone() const { return next_; }

    // The text of the popup open in the current scene, "" when none is.
    static std::string openPopupText();

private:
    void begin();
    void fail(const std::string& why);
    static bool shownInFull(const RoadStep::Picture& picture);
    // The picture's widgets not yet shown in full, named with their alpha; "" when all are.
    static std::string notShownInFull(const RoadStep::Picture& picture);
    // Whether the step's condition holds, and for a picture step whether it has held long enough.
    bool ready(const RoadStep& step);
    std::string takePicture(const RoadStep::Picture& picture);
    static double wallNow();

    eng::Engine& engine_;
    std::vector<RoadStep> road_;
    PictureTaker pictures_;
    eng::Letterbox letterbox_;
    size_t next_ = 0;
    int frames_ = 0;      // frames the current step has waited
    double started_ = -1; // wall time at the current step's start
    int settle_ = 0;      // frames still given to the last action
    double heldSince_ = -1; // engine time the picture step's condition has held since
    std::string failure_;
};

} // namespace quiz
