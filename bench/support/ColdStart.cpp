/*
 * Drives the game from an empty process state to a title that takes input, in four timed stretches
 * run in a fixed order. Each stretch relies on the state the one before it left in the engine and
 * the singletons, and the first that fails ends the run with a message. The later three advance
 * the engine through stepUntil, which also plays the user's presses.
 */
#include "bench/support/ColdStart.h"

#include "bench/support/ScriptedLogin.h"
#include "core/CONST.h"
#include "core/GameInitial.h"
#include "core/GameLoading.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "core/StructLoading.h"
#include "menus/GameHome.h"

#include <chrono>

namespace quiz::bench {

namespace {
constexpr float kDt = 1.0f / 60;
// At 1/60 s a frame this allows 20 s of game time for each wait.
constexpr int kMaxFrames = 1200;
} // namespace

// Returns null on success, otherwise a text naming the stretch that failed.
const char* ColdStart::run() {
    timed(kEngineAndTable, [&] {
        eng::EngineConfig config;
        config.transport = scriptedLogin(R"({"uid":"u-1","name":"Mika"})");
        engine = std::make_unique<eng::Engine>(config);
        GameSystem::Sys(); // the table is decoded here
        return true;
    });
    if (!timed(kSplashAndLogin, [&] { return splashAndLogin(); })) return "the login never started the loader";
    if (!timed(kLoader, [&] { return loader(); })) return "the loader never brought the title in";
    if (!timed(kTitle, [&] { return title(); })) return "the title never took a tap";
    return nullptr;
}

// The time is added even when the work fails, so a failed run still shows how long it waited.
bool ColdStart::timed(Stretch stretch, const std::function<bool()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const bool done = work();
    spentMs[stretch] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return done;
}

// The condition is tested before each step, so one that already holds costs no frame.
bool ColdStart::stepUntil(const std::function<bool()>& done, const std::function<bool()>& pressNow) {
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        if (done()) return true;
        const bool press = pressNow();
        if (press) {
            engine->input().mouseMove({360, 640});
            engine->input().mouseDown(0);
        }
        engine->step(kDt);
        ++frames;
        // Released after the step, so that this frame sees the button down and the next one sees
        // it go up.
        if (press) engine->input().mouseUp(0);
    }
    // The last step may have met the condition, so it is tested once more.
    return done();
}

bool ColdStart::splashAndLogin() {
    engine->loadScene(CONST::SCENE_INITIAL);
    const GameLoading& loading = GameLoading::Instance();
    return stepUntil([&] { return loading.loadState != GameLoading::STATE_NONE; },
                     [&] {
                         // Looked up anew each frame; while there is none, nothing is pressed.
                         const GameInitial* initial = engine->findFirst<GameInitial>();
                         return initial && initial->state == GameInitial::STATE_LOGO;
                     });
}

bool ColdStart::loader() {
    const GameLoading& loading = GameLoading::Instance();
    return stepUntil(
        [&] {
            // An idle loadState alone would not do, as it is also the state before loading starts;
            // the scene name tells the two apart.
            return engine->sceneName() == CONST::SCENE_HOME && loading.loadState == GameLoading::STATE_NONE &&
                   !engine->findFirst<StructLoading>();
        },
        [] { return false; });
}

bool ColdStart::title() {
    const GameHome* home = engine->findFirst<GameHome>();
    // Without a GameHome the stretch fails at once instead of waiting out the frames.
    if (!home) return false;
    return stepUntil(
        [&] {
            const MenuPopup* popup = MenuPopup::Current();
            return home->state() == GameHome::STATE_NONE && !(popup && popup->isOpening());
        },
        [&] { return home->state() == GameHome::STATE_FADE_IN; });
}

} // namespace quiz::bench
