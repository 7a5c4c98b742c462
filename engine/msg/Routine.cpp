/*
 * Builds the waits a routine can co_await and decides when each is over. The wait functions read
 * the current engine's clock when called, await_suspend moves the wait into the promise, and
 * ready() compares it with the frame and times passed in.
 */
#include "engine/msg/Routine.h"

#include "engine/core/Engine.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
    Log::write("Routine stopped by an exception");
    // The coroutine then reaches its final suspend, so done() turns true; the reset also releases
    // a condition's captures.
    wait = {};
}

bool Routine::ready(long long frame, double time, double realTime) const {
    if (done()) return false;
    const RoutineWait& w = handle_.promise().wait;
    switch (w.kind) {
    case RoutineWait::Kind::None: return true;
    // Strictly later: a wait begun in frame 10 ends in 11 at the earliest.
    case RoutineWait::Kind::Frame: return frame > w.frame;
    case RoutineWait::Kind::Seconds: return time >= w.due;
    case RoutineWait::Kind::RealSeconds: return realTime >= w.due;
    // An empty condition counts as met, as calling it would throw.
    case RoutineWait::Kind::Until: return !w.until || w.until();
    }
    return true;
}

RoutineAwait nextFrame() {
    RoutineAwait a;
    a.wait.kind = RoutineWait::Kind::Frame;
    a.wait.frame = Engine::current().clock().frameCount;
    return a;
}

RoutineAwait waitSeconds(float seconds) {
    RoutineAwait a;
    a.wait.kind = RoutineWait::Kind::Seconds;
    a.wait.due = Engine::current().clock().time + seconds;
    return a;
}

RoutineAwait waitRealSeconds(float seconds) {
    RoutineAwait a;
    a.wait.kind = RoutineWait::Kind::RealSeconds;
    a.wait.due = Engine::current().clock().realtimeSinceStartup + seconds;
    return a;
}

RoutineAwait waitUntilCondition(std::function<bool()> condition) {
    RoutineAwait a;
    a.wait.kind = RoutineWait::Kind::Until;
    a.wait.until = std::move(condition);
    a.wait.frame = Engine::current().clock().frameCount;
    return a;
}

} // namespace eng
