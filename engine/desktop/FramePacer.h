// Paces the desktop's frames at 60 Hz on the real clock and measures each frame's real duration,
// which is the step the engine is driven with. A stall (a dragged window, a debugger) gives one
// long step of at most kMaxStep, not a burst of frames catching up.
#pragma once

#include <functional>

namespace eng {

class FramePacer {
public:
    static constexpr double kMaxStep = 0.1;

    using Clock = std::function<double()>;     // seconds, monotonic
    using Sleep = std::function<void(double)>; // seconds

    explicit FramePacer(double hz = 60, Clock now = {}, Sleep sleep = {});

    // Starts a frame: the real time since the previous one began (one period for the first).
    float beginFrame();
    // Waits until the next frame is due.
    void waitForNextFrame();

private:
    double period_;
    Clock now_;
    Sleep sleep_;
    double frameStart_ = -1;
    double nextDue_ = 0;
};

} // namespace eng
