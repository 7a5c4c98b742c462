/*
 * Steps a Clock by one frame and gives game code the current engine's Clock through static calls.
 * Each call looks the engine up afresh, so no clock is remembered here between engines.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace eng {

// With timeScale 0.5, a dt of 0.02 adds 0.01 to time but 0.02 to realtimeSinceStartup and utcNow;
// fixedTime is not touched.
void Clock::advance(float dt) {
    ++frameCount;
    unscaledDeltaTime = dt;
    deltaTime = dt * timeScale;
    time += deltaTime;
    realtimeSinceStartup += dt;
    utcNow +=
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(dt));
}

namespace {
Clock& clock() { return Engine::current().clock(); }
} // namespace

float Time::deltaTime() { return clock().deltaTime; }
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime; }
double Time::time() { return clock().time; }
double Time::realtimeSinceStartup() { return clock().realtimeSinceStartup; }
float Time::timeScale() { return clock().timeScale; }
void Time::setTimeScale(float scale) { clock().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return clock().fixedDeltaTime; }
long long Time::frameCount() { return clock().frameCount; }
Clock::WallTime Time::utcNow() { return clock().utcNow; }
Clock::WallTime Time::localNow() { return clock().utcNow + std::chrono::seconds(clock().localOffsetSeconds); }

} // namespace eng
