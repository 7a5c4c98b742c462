/*
 * Call beginFrame() first in each frame: it sets the due time that waitForNextFrame() sleeps
 * towards. Due times advance by whole periods, so small oversleeps do not add up.
 */
#include "engine/desktop/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace eng {

namespace {
double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
void sleepSeconds(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }
} // namespace

FramePacer::FramePacer(double hz, Clock now, Sleep sleep)
    : period_(1.0 / (hz > 0 ? hz : 60)), now_(now ? std::move(now) : Clock(steadySeconds)),
      sleep_(sleep ? std::move(sleep) : Sleep(sleepSeconds)) {}

float FramePacer::beginFrame() {
    const double now = now_();
    // A negative start marks that no frame has begun, which relies on a clock that stays at or
    // above 0.
    const bool first = frameStart_ < 0;
    const double dt = first ? period_ : std::clamp(now - frameStart_, 0.0, kMaxStep);
    frameStart_ = now;
    // nextDue_ was this frame's due time. Late by more than a frame: count afresh, do not hurry.
    nextDue_ = first || now - nextDue_ > period_ ? now + period_ : nextDue_ + period_;
    return static_cast<float>(dt);
}

void FramePacer::waitForNextFrame() {
    // At 60 Hz, 5 ms of work leaves about 11.7 ms to sleep; a late frame does not wait.
    const double wait = nextDue_ - now_();
    if (wait > 0) sleep_(wait);
}

} // namespace eng
