/*
 * Walks its steps one by one, driven by a call after each engine frame. A step is polled until its
 * condition holds, then its picture is taken, its action run, and a few frames left for the input
 * to pass before the next step is looked at. The first failure is kept as text, and from then on
 * the frames do nothing.
 */
#include "apps/game/ScriptedPlayer.h"

#include "core/MenuPopup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

#include <chrono>

namespace quiz {

ScriptedPlayer::ScriptedPlayer(eng::Engine& engine, std::vector<RoadStep> road, PictureTaker pictures,
                               eng::Letterbox letterbox)
    : engine_(engine), road_(std::move(road)), pictures_(std::move(pictures)), letterbox_(letterbox) {}

// Read from the steady clock, so a change of the system time cannot trip a limit. Its epoch is
// arbitrary: only differences between two readings mean anything.
double ScriptedPlayer::wallNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string ScriptedPlayer::stepName() const {
    if (road_.empty()) return "";
    // Once the road is done next_ equals the size, so the index is held at the last step.
    return road_[std::min(next_, road_.size() - 1)].name;
}

void ScriptedPlayer::begin() {
    frames_ = 0;
    started_ = wallNow();
    heldSince_ = -1;
}

bool ScriptedPlayer::ready(const RoadStep& step) {
    const bool holds = !step.until || step.until();
    if (!step.picture || !holds) {
        // A single frame without the condition restarts the picture's wait from zero.
        heldSince_ = -1;
        return holds;
    }
    const double now = engine_.clock().realtimeSinceStartup;
    if (heldSince_ < 0) heldSince_ = now;
    // The small tolerance absorbs rounding: frame times that should add up to 0.5 s may sum to a
    // hair less, which would cost one more frame.
    return now - heldSince_ >= kPictureSettle - 1e-9 && shownInFull(*step.picture);
}

void ScriptedPlayer::afterFrame() {
    if (!running()) return;
    // The limits of the first step run from the first frame seen, not from construction.
    if (started_ < 0) begin();
    // With two settle frames, an action on frame 10 leaves frames 11 and 12 alone, and the next
    // step is first tested on frame 13.
    if (settle_ > 0) {
        --settle_;
        return;
    }
    RoadStep& step = road_[next_];
    if (ready(step)) {
        // The picture comes before the action, which may change the screen. A wrong picture ends
        // the road with the action not run.
        if (step.picture) {
            const std::string problem = takePicture(*step.picture);
            if (!problem.empty())
                return fail("its picture of " + step.picture->screen + " is wrong: " + problem);
        }
        if (step.then) step.then();
        ++next_;
        settle_ = kSettleFrames;
        begin();
        return;
    }
    // Settle frames are not counted here, though the wall clock below does include them.
    if (++frames_ > step.maxFrames)
        return fail("it did not come within " + std::to_string(step.maxFrames) + " frames");
    if (wallNow() - started_ > step.maxSeconds)
        return fail("it did not come within " + std::to_string(static_cast<int>(step.maxSeconds)) + " s");
    // Held back while a picture's condition holds, so the step's own acting does not disturb the
    // screen as it settles.
    if (step.each && heldSince_ < 0) step.each();
}

bool ScriptedPlayer::shownInFull(const RoadStep::Picture& picture) { return notShownInFull(picture).empty(); }

std::string ScriptedPlayer::notShownInFull(const RoadStep::Picture& picture) {
    std::string names;
    for (const ui::Widget* widget : picture.widgets ? picture.widgets() : std::vector<const ui::Widget*>{}) {
        // A null widget is passed over here and does not delay the picture; takePicture then
        // reports it as missing.
        if (!widget || (widget->object().activeInHierarchy() && widget->finalAlpha() >= kShownAlpha)) continue;
        names += (names.empty() ? "" : ", ") + widget->object().name() +
                 (widget->object().activeInHierarchy() ? " at alpha " + std::to_string(widget->finalAlpha())
                                                       : std::string(" hidden"));
    }
    return names;
}

std::string ScriptedPlayer::takePicture(const RoadStep::Picture& picture) {
    std::vector<PictureCheck::Area> areas;
    for (const ui::Widget* widget : picture.widgets ? picture.widgets() : std::vector<const ui::Widget*>{}) {
        if (!widget) return "a widget of the screen is missing";
        std::optional<PictureCheck::Area> area = PictureCheck::areaOf(*widget, letterbox_);
        if (!area) return "no area for " + widget->object().name();
        areas.push_back(std::move(*area));
    }
    return pictures_ ? pictures_(picture, areas) : "";
}

std::string ScriptedPlayer::openPopupText() {
    const MenuPopup* popup = MenuPopup::Current();
    if (!popup || !popup->isOpening()) return "";
    std::string text;
    for (const eng::Ref<ui::Label>& label : {popup->titleLabelA, popup->messageLabelM, popup->messageLabelA})
        if (label && label->object().activeInHierarchy() && !label->text().empty())
            text += (text.empty() ? "" : " / ") + label->text();
    return text;
}

// next_ stays on the failed step, so stepName still names it.
void ScriptedPlayer::fail(const std::string& why) {
    const RoadStep& step = road_[next_];
    failure_ = "step \"" + step.name + "\" failed: " + why + " (scene " + engine_.sceneName() + ")";
    if (step.detail)
        if (const std::string detail = step.detail(); !detail.empty()) failure_ += "\n" + detail;
    // Waiting widgets are listed only if the condition holds now; otherwise the condition itself
    // is what kept the step.
    if (step.picture && (!step.until || step.until()))
        if (const std::string waiting = notShownInFull(*step.picture); !waiting.empty())
            failure_ += "\nits picture waits for " + waiting;
    if (const std::string popup = openPopupText(); !popup.empty()) failure_ += "\nopen popup: " + popup;
    const std::vector<std::string> lines = engine_.log().lines();
    failure_ += "\nlast log lines:";
    // The sizes are unsigned, so the comparison guards the subtraction: 12 lines start at index 4,
    // 5 lines at 0.
    for (size_t i = lines.size() > kLogLinesShown ? lines.size() - kLogLinesShown : 0; i < lines.size(); ++i)
        failure_ += "\n  " + lines[i];
}

} // namespace quiz
