// The engine's clocks, all virtual: the frame driver advances them, so tests are exact and the
// desktop simply drives them from the real clock. Time gives game code the current engine's.
#pragma once

#include <chrono>
#include <cstdint>

namespace eng {

struct Clock {
    using WallTime = std::chrono::system_clock::time_point;

    long long frameCount = 0;
    float deltaTime = 0; // scaled
    float unscaledDeltaTime = 0;
    double time = 0; // scaled, since start
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f; // 50 Hz physics step
    double fixedTime = 0;
    WallTime utcNow{};
    int localOffsetSeconds = 0; // local wall clock = UTC + this

    void advance(float dt);
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime();
    static long long frameCount();
    static Clock::WallTime utcNow();
    // Local wall time, expressed as a time point whose calendar fields read as local time.
    static Clock::WallTime localNow();
};

} // namespace eng
