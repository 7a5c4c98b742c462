// A cold start, headless on the virtual clock: a new engine (720 x 1280, platform "other", empty
// in-memory preferences, the login chain answered at once by the scripted transport), "GameInitial"
// loaded and frames of 1/60 s stepped as fast as they go, the splash and the title's intro each skipped
// by a press as soon as they take one, until the first frame in which a tap on the title would open the
// hub. Everything counts, and the time is split into four stretches: the engine and the table's decode,
// the splash and the login, the loader, the title.
#include "bench/support/Budget.h"
#include "bench/support/ScriptedLogin.h"
#include "core/CONST.h"
#include "core/GameInitial.h"
#include "core/GameLoading.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "core/StructLoading.h"
#include "engine/core/Engine.h"
#include "menus/GameHome.h"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kMaxFrames = 1200;

enum Stretch { kEngineAndTable, kSplashAndLogin, kLoader, kTitle, kStretches };
const char* const kStretchNames[kStretches] = {"ms engine and table", "ms splash and login", "ms loader",
                                               "ms title"};

using WallClock = std::chrono::steady_clock;

// One cold start; each stretch's wall time is added to `spent`. Null when a stretch did not end.
class ColdStart {
public:
    explicit ColdStart(std::array<double, kStretches>& spent) : spent_(spent) {}

    const char* run() {
        timed(kEngineAndTable, [&] {
            eng::EngineConfig config;
            config.transport = quiz::bench::scriptedLogin(R"({"uid":"u-1","name":"Mika"})");
            engine_ = std::make_unique<eng::Engine>(config);
            GameSystem::Sys(); // the table is decoded here
            return true;
        });
        if (!timed(kSplashAndLogin, [&] { return splashAndLogin(); })) return "the login never started the loader";
        if (!timed(kLoader, [&] { return loader(); })) return "the loader never brought the title in";
        if (!timed(kTitle, [&] { return title(); })) return "the title never took a tap";
        return nullptr;
    }
    void finish() { engine_.reset(); }
    int frames() const { return frames_; }

private:
    bool timed(Stretch stretch, const std::function<bool()>& work) {
        const auto start = WallClock::now();
        const bool done = work();
        spent_[stretch] += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
        return done;
    }

    // Steps until `done` holds, pressing in each frame `pressNow` holds.
    bool stepUntil(const std::function<bool()>& done, const std::function<bool()>& pressNow) {
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            if (done()) return true;
            const bool press = pressNow();
            if (press) {
                engine_->input().mouseMove({360, 640});
                engine_->input().mouseDown(0);
            }
            engine_->step(kDt);
            ++frames_;
            if (press) engine_->input().mouseUp(0);
        }
        return done();
    }

    bool splashAndLogin() {
        engine_->loadScene(CONST::SCENE_INITIAL);
        const GameLoading& loading = GameLoading::Instance();
        return stepUntil([&] { return loading.loadState != GameLoading::STATE_NONE; },
                         [&] {
                             const GameInitial* initial = engine_->findFirst<GameInitial>();
                             return initial && initial->state == GameInitial::STATE_LOGO;
                         });
    }

    bool loader() {
        const GameLoading& loading = GameLoading::Instance();
        return stepUntil(
            [&] {
                return engine_->sceneName() == CONST::SCENE_HOME && loading.loadState == GameLoading::STATE_NONE &&
                       !engine_->findFirst<StructLoading>();
            },
            [] { return false; });
    }

    bool title() {
        const GameHome* home = engine_->findFirst<GameHome>();
        if (!home) return false;
        return stepUntil(
            [&] {
                const MenuPopup* popup = MenuPopup::Current();
                return home->state() == GameHome::STATE_NONE && !(popup && popup->isOpening());
            },
            [&] { return home->state() == GameHome::STATE_FADE_IN; });
    }

    std::array<double, kStretches>& spent_;
    std::unique_ptr<eng::Engine> engine_;
    int frames_ = 0;
};

void BM_ColdStartToAnInteractiveTitle(benchmark::State& state) {
    std::array<double, kStretches> spent{};
    int frames = 0;
    for (auto _ : state) {
        ColdStart start(spent);
        const char* failure = start.run();
        state.PauseTiming();
        frames = start.frames();
        start.finish();
        state.ResumeTiming();
        if (failure) {
            state.SkipWithError(failure);
            return;
        }
    }
    for (int s = 0; s < kStretches; ++s)
        state.counters[kStretchNames[s]] = spent[s] / static_cast<double>(state.iterations());
    state.counters["frames"] = frames;
    quiz::bench::timeBudget(state, "ns per cold start to an interactive title", 150'000'000);
}
BENCHMARK(BM_ColdStartToAnInteractiveTitle)->Unit(benchmark::kMillisecond);

} // namespace
