/*
 * Checks the scene name, then makes the window, the engine, and the font and sound, in that order,
 * since the later steps use what the earlier ones made. A Session on the stack of run() owns it
 * all, so a return at any point after it exists tears down whatever was made so far. The drawer is
 * joined to the engine by a draw hook, so stepping the engine also paints the frame. The loop's
 * result becomes the exit code, after the preferences are saved.
 */
#include "engine/desktop/DesktopApp.h"

#include "engine/audio/AudioBackend.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/EventFeeder.h"
#include "engine/desktop/FontLocator.h"
#include "engine/desktop/FramePacer.h"
#include "engine/desktop/SceneDrawer.h"
#include "engine/desktop/Screenshot.h"
#include "engine/desktop/SdlAudio.h"
#include "engine/desktop/TtfFont.h"
#include "engine/desktop/TtfFontMetrics.h"
#include "engine/net/CurlTransport.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/FontMetrics.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <thread>

namespace eng {

namespace {
constexpr int kDesignWidth = 720;
constexpr int kDesignHeight = 1280;

// tm_gmtoff counts seconds east of UTC with daylight saving included, so a machine at UTC+8 gives
// 28800.
int localOffsetSeconds(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

// The order is the POSIX precedence: LC_ALL overrides the category, which overrides LANG. An empty
// variable counts as unset, so LC_ALL="" with LANG=zh_TW.UTF-8 gives the latter. The result is
// empty when none is set.
std::string systemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}
} // namespace

// Everything a run owns, declared in the order it is made: members go in reverse, so the engine
// (and the font metrics and sound backend it holds) is gone before SDL_ttf and SDL shut down.
struct DesktopApp::Session {
    // SDL_ttf is shut down only if it started, while SDL_Quit runs even after a failed
    // openWindow().
    struct SdlLibraries {
        bool ttf = false;
        ~SdlLibraries() {
            if (ttf) TTF_Quit();
            SDL_Quit();
        }
    };

    explicit Session(const Config& config) : config(config) {}
    bool openWindow();
    void startEngine();
    void startFontAndSound();
    int loop();

    // A reference, so the caller's Config has to outlive the session.
    const Config& config;
    SdlLibraries libraries;
    std::unique_ptr<DesktopWindow> window;
    std::shared_ptr<TtfFont> font;
    std::shared_ptr<SdlAudio> audio;
    std::unique_ptr<SceneDrawer> drawer;
    std::unique_ptr<Engine> engine;
};

bool DesktopApp::Session::openWindow() {
    DesktopWindow::Options options;
    options.title = config.appName;
    options.width = config.windowWidth;
    options.height = config.windowHeight;
    // A screenshot run is drawn in software whatever softwareRenderer says.
    options.software = !config.screenshotPath.empty() || config.softwareRenderer;
    std::string error;
    window = DesktopWindow::open(options, error);
    if (!window) std::fprintf(stderr, "%s\n", noDisplayMessage(config.appName, error).c_str());
    return window != nullptr;
}

void DesktopApp::Session::startEngine() {
    EngineConfig engineConfig = DesktopApp::engineConfig(config.appName, config.freshPreferences);
    // Worked out from the app name alone, so the data folder is the same when the preferences live
    // in memory.
    const std::filesystem::path dataFolder = PrefStore::defaultPath(config.appName).parent_path();
    engine = std::make_unique<Engine>(std::move(engineConfig));
    engine->log().setEcho(true);
    Platform& platform = engine->platform();
    platform.systemLanguage = Platform::languageFromLocale(systemLocale());
    platform.persistentDataPath = dataFolder.string();
    // hardware_concurrency() may answer 0 when the count is unknown; the engine is then told 1.
    platform.processorCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Needs the engine, which receives the metrics and the sound backend. No failure here ends the
// run: without SDL_ttf the path stays empty, without a path the font stays null, and the log says
// so.
void DesktopApp::Session::startFontAndSound() {
    libraries.ttf = TTF_Init() == 0;
    if (!libraries.ttf) Log::write(std::string("font: SDL2_ttf did not start: ") + TTF_GetError());
    const std::string fontPath = libraries.ttf ? FontLocator::fromEnvironment().locate() : "";
    if (!fontPath.empty()) font = TtfFont::open(fontPath);
    if (font)
        ui::FontMetrics::install(*engine, std::make_shared<TtfFontMetrics>(font));
    else
        Log::write("font: drawing text in the built-in fallback");
    audio = SdlAudio::open();
    engine->setService<AudioBackend>(audio);
}

// Ends in one of four ways: a close event, an exit code from afterFrame, the screenshot being due,
// or the game asking to quit.
int DesktopApp::Session::loop() {
    const bool screenshot = !config.screenshotPath.empty();
    FramePacer pacer;
    for (int frame = 1;; ++frame) {
        const float dt = pacer.beginFrame();
        // Made anew each frame because the window can be resized or move to a screen of another
        // density.
        EventFeeder feeder(*engine, window->letterbox(kDesignWidth, kDesignHeight), window->pixelsPerPoint());
        bool close = false;
        // In the loop below, feed() stands left of the ||, so events queued behind a close request
        // still reach the engine; the other order would skip them.
        SDL_Event event;
        while (SDL_PollEvent(&event)) close = feeder.feed(event) || close;
        if (close) return kOk;
        engine->step(dt); // draws, through the draw hook
        // Read before presenting: what a presented buffer holds afterwards is the driver's business.
        if (config.afterFrame) {
            // A Frame only refers to its letterbox, so this local must live until the callback
            // returns. The picture is taken only if the callback calls for it.
            const Letterbox box = window->letterbox(kDesignWidth, kDesignHeight);
            const Frame drawn{*engine, box, [this] { return Screenshot::capture(window->renderer()); }};
            if (const std::optional<int> exit = config.afterFrame(drawn)) return *exit;
        }
        // Frames count from 1: with frames = 3 the picture is taken after the third step, and with
        // 0 after the first. This frame is written without being presented.
        if (screenshot && frame >= config.frames)
            return Screenshot::capture(window->renderer()).writePng(config.screenshotPath)
                       ? kOk
                       : kScreenshotFailed;
        window->present();
        // Asked after presenting, so the frame in which the game quits is still shown.
        if (engine->platform().quitRequested()) return kOk;
        pacer.waitForNextFrame();
    }
}

EngineConfig DesktopApp::engineConfig(const std::string& appName, bool freshPreferences) {
    EngineConfig c;
    c.headless = false;
    c.screenWidth = kDesignWidth;
    c.screenHeight = kDesignHeight;
    c.platform = PlatformKind::Other;
    c.seed = std::random_device{}();
    c.prefs = freshPreferences ? PrefStore::inMemory() : PrefStore::openFile(PrefStore::defaultPath(appName));
    c.transport = std::make_shared<CurlTransport>();
    // One reading serves both the start time and the offset, so the two agree even if a daylight
    // saving change falls in between.
    const auto now = std::chrono::system_clock::now();
    c.startUtc = now;
    c.localOffsetSeconds = localOffsetSeconds(std::chrono::system_clock::to_time_t(now));
    return c;
}

std::string DesktopApp::noDisplayMessage(const std::string& appName, const std::string& reason) {
    return appName + ": cannot open a window (" + reason +
           "); with no display, run it under a virtual one: xvfb-run -a ./play";
}

int DesktopApp::run(const Config& config) {
    // Checked before any window opens: a mistyped name should not flash one.
    if (!SceneRegistry::scene(config.scene)) {
        std::string known;
        for (const std::string& name : SceneRegistry::sceneNames())
            known += (known.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "%s: no scene named '%s' (scenes: %s)\n", config.appName.c_str(),
                     config.scene.c_str(), known.c_str());
        return kUnknownScene;
    }
    Session s(config);
    if (!s.openWindow()) return kNoDisplay;
    s.startEngine();
    s.startFontAndSound();
    // Takes the window's renderer and the font, so it comes after both; the font may be null here.
    s.drawer = std::make_unique<SceneDrawer>(s.window->renderer(), s.font);
    // The hook refers to the session and asks for the letterbox at each draw, so drawing follows a
    // resized window. It is set before prepare and the first scene run.
    s.engine->setDrawHook(
        [&s] { s.drawer->draw(*s.engine, s.window->letterbox(kDesignWidth, kDesignHeight)); });
    if (config.prepare) config.prepare(*s.engine);
    s.engine->loadScene(config.scene);
    const int result = s.loop();
    // The hook refers to s, which is about to go, so the engine lets go of it first.
    s.engine->setDrawHook({});
    // A failed save is logged but does not change the exit code.
    if (!s.engine->prefs().save()) Log::write("preferences: not saved");
    return result;
}

} // namespace eng
