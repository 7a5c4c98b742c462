// GameSystem's frame step in a scene with a UI root: which clock runs on frame time and which on real
// time, heart recovery and the hub refreshes it causes, the touch effect and its pool, the local
// notifications on focus changes, and the back-key test on each platform.
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "engine/core/Time.h"
#include "engine/native/FakePlugin.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "sdk/Tamberlyn2.h"
#include "tests/core/CoreScene.h"
#include "tests/core/HubRecorder.h"
#include "tests/support/UiPointer.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::PlatformKind;

// The case tables below carry the same 600 and 5 as plain numbers, so a change to the shipped
// table reaches them too.
constexpr float kInterval = 600; // the shipped table: a heart every 10 minutes, 5 at most

// Starts a scene on a chosen platform and takes GameSystem past its first update, so that a test
// measures only the frames it runs itself. Derived fixtures override SetUp and call begin with
// their own platform.
class GameSystemClocksTest : public CoreScene {
protected:
    void SetUp() override { begin(PlatformKind::Other); }
    void begin(PlatformKind platform) {
        start(platform);
        // Comes before the frame, so that the system takes its first update here and not in the
        // middle of a test's timing.
        GameSystem::Sys();
        frame(); // its first update
    }
    GameSystem& sys() { return *GameSystem::Sys(); }
    // An account record, as the SDK keeps it after an answer.
    Tamberlyn2::GameData& account(int heart, float heartTime) {
        // Each call installs a new record. The returned reference is good only while currentData
        // holds that record, so one from an earlier call must not be used after the next call.
        auto data = std::make_shared<Tamberlyn2::GameData>();
        data->heart = heart;
        data->heartTime = heartTime;
        data->level = 1;
        Tamberlyn2::Instance().currentData = data;
        return *data;
    }
};

// ---- back key ----

TEST_F(GameSystemClocksTest, BackKeyOnEachPlatform) {
    // Unscoped, so the trace prints the input as a number: 0 for EscapeDown up to 3 for
    // RightButtonHeld.
    enum Input { EscapeDown, EscapeHeld, RightButtonDown, RightButtonHeld };
    struct Case {
        PlatformKind platform;
        Input input;
        bool answer;
    };
    // A press answers only in the frame in which it goes down, so the held rows expect false.
    // Android and Other react to Escape, the Windows editor to the right button, and the iPhone
    // and Windows Phone rows to neither input tried.
    const Case cases[] = {
        {PlatformKind::Android, EscapeDown, true},
        {PlatformKind::Android, EscapeHeld, false},
        {PlatformKind::Android, RightButtonDown, false},
        {PlatformKind::IPhone, EscapeDown, false},
        {PlatformKind::IPhone, RightButtonDown, false},
        {PlatformKind::WindowsEditor, EscapeDown, false},
        {PlatformKind::WindowsEditor, RightButtonDown, true},
        {PlatformKind::WindowsEditor, RightButtonHeld, false},
        {PlatformKind::Other, EscapeDown, true},
        {PlatformKind::Other, EscapeHeld, false},
        {PlatformKind::Other, RightButtonDown, false},
        {PlatformKind::WindowsPhone, EscapeDown, false},
    };
    for (const Case& c : cases) {
        start(c.platform);
        SCOPED_TRACE(testing::Message() << e().platform().kindName() << ", input " << c.input);
        // The previous case never let go of its key, so this checks that the new start carries
        // nothing over.
        EXPECT_FALSE(GameSystem::AndroidBackKey());
        if (c.input == EscapeDown || c.input == EscapeHeld)
            e().input().pressEscape();
        else
            e().input().mouseDown(1);
        frame();
        // Nothing releases the input, so a second frame sees it as held and no longer as just
        // pressed.
        if (c.input == EscapeHeld || c.input == RightButtonHeld) frame();
        EXPECT_EQ(GameSystem::AndroidBackKey(), c.answer);
    }
}

// ---- clocks ----

TEST_F(GameSystemClocksTest, ActiveTimeStopsFiveSecondsAfterTheLastPressAndRestartsWithAPress) {
    UiPointer pointer(e());
    pointer.press(eng::Vec2{360, 640});
    pointer.release();
    const float pressedAt = sys().activeTime();
    frames(40, 0.25f); // 10 s: active for the first 5 only
    // The margin of 0.3 s is a little more than one frame of 0.25 s, since the clock can only stop
    // at a frame boundary.
    EXPECT_NEAR(sys().activeTime() - pressedAt, 5, 0.3f);
    const float idle = sys().activeTime();
    frames(20, 0.25f);
    // An exact comparison is right here: a stopped clock adds nothing, not even a rounding error.
    EXPECT_EQ(sys().activeTime(), idle);

    pointer.press(eng::Vec2{100, 100});
    pointer.release();
    // Two seconds lie within the five-second window, so they count in full, on top of the value at
    // which the clock had stopped.
    frames(8, 0.25f);
    EXPECT_NEAR(sys().activeTime() - idle, 2, 0.1f);
}

TEST_F(GameSystemClocksTest, StageRecordGoesStaleAt120SecondsOfFrameTime) {
    sys().stageQueried(true);
    frame(100);
    // 100 + 19.9 is 119.9 s, still fresh. The next 0.1 s reaches 120, and the limit itself already
    // counts as stale.
    frame(19.9f);
    EXPECT_TRUE(sys().stageQueried());
    frame(0.1f);
    EXPECT_FALSE(sys().stageQueried());

    sys().stageQueried(true); // marking it fetched starts the count again
    frame(119);
    EXPECT_TRUE(sys().stageQueried());
}

TEST_F(GameSystemClocksTest, PausedGameKeepsRealTimeClocksAndStopsFrameTimeClocks) {
    account(3, 30);
    sys().gamePresentCooldown = 20;
    sys().gameSylaNextReward = 40;
    sys().stageQueried(true);
    const float active = sys().activeTime();
    // Stops frame time only: the frames below still pass half a second of real time each.
    eng::Time::setTimeScale(0);
    frames(100, 0.5f); // 50 s of real time
    EXPECT_EQ(sys().heart(), 4);
    // The fourth heart comes after 30 s, and the other 20 s of the 50 are taken from the next
    // interval, which leaves 580. The cooldowns of 20 and 40 s run out on the way and stop at 0
    // instead of going negative.
    EXPECT_NEAR(sys().heartRecovery(), 30 + kInterval - 50, 0.01f);
    EXPECT_EQ(sys().gamePresentCooldown, 0);
    EXPECT_EQ(sys().gameSylaNextReward, 0);
    EXPECT_NEAR(sys().getRealTimeDelta(), 0.5f, 1e-6f);
    EXPECT_EQ(sys().activeTime(), active);
    // Real time now adds up to 200 s, well past the 120 s limit, so a record aged by real time
    // would fail the check below.
    frames(300, 0.5f); // 150 s more: no frame time passes, so the record stays fresh
    EXPECT_TRUE(sys().stageQueried());
}

// ---- hearts ----

TEST_F(GameSystemClocksTest, TheLastHeartFillsThemAndTheClockStaysAtZero) {
    // The half second runs out in the second frame of 0.25 s. The 40 frames after the first checks
    // show that no new countdown starts while the hearts are full.
    Tamberlyn2::GameData& data = account(4, 0.5f);
    frames(4, 0.25f);
    EXPECT_EQ(data.heart, 5);
    EXPECT_EQ(data.heartTime, 0);
    frames(40, 0.25f);
    EXPECT_EQ(data.heart, 5);
    EXPECT_EQ(data.heartTime, 0);
}

TEST_F(GameSystemClocksTest, OneLongFrameBringsEveryHeartItEarnedAndKeepsTheOvershoot) {
    struct Case {
        int heart;
        float heartTime;
        float frame;
        int heartAfter;
        float heartTimeAfter;
    };
    // In the first row 100 s bring the second heart, and the remaining 1400 s hold two more
    // intervals with 200 s over, so the next heart is 600 - 200 = 400 s away. With 4 hearts the
    // same frame fills the fifth, and the other 1400 s are dropped.
    const Case cases[] = {
        {1, 100, 1500, 4, 400},                            // three intervals fit; 400 s left of the fourth
        {1, 100, 0.25f, 1, 99.75f}, {1, 100, 100, 2, 600}, // exactly on time
        {4, 100, 1500, 5, 0},                              // full: the rest of the time is not banked
        {5, 0, 3600, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.heart << " hearts, " << c.heartTime << " s, a frame of " << c.frame);
        // A fresh record for each case, so that no hearts or time carry over from the one before.
        Tamberlyn2::GameData& data = account(c.heart, c.heartTime);
        frame(c.frame);
        EXPECT_EQ(data.heart, c.heartAfter);
        EXPECT_NEAR(data.heartTime, c.heartTimeAfter, 1e-3f);
    }
}

TEST_F(GameSystemClocksTest, HubRefreshesHeartsSmoothlyOnlyInFramesThatAddedOne) {
    HubRecorder* hub = HubRecorder::create(e());
    account(2, 0.6f);
    sys().gamePresentCooldown = 0.3f;
    sys().gameSylaNextReward = 0.9f;
    frames(8, 0.25f); // the heart is added in the third frame
    // Eight frames give eight heart refreshes, and each cooldown adds one value refresh in the
    // frame where it runs out, after that frame's heart refresh. The 0.3 s end in frame 2 (0.5 s),
    // the heart's 0.6 s in frame 3 (0.75 s) and the 0.9 s in frame 4 (1 s). A cooldown that stays
    // at zero causes no further refresh.
    const std::vector<std::string> expected{
        "resetHeartLabel(false)", "resetHeartLabel(false)", "resetValueLabel()", // the gift box is ready
        "resetHeartLabel(true)",  "resetHeartLabel(false)", "resetValueLabel()", // the heroine's reward
        "resetHeartLabel(false)", "resetHeartLabel(false)", "resetHeartLabel(false)",
        "resetHeartLabel(false)"};
    EXPECT_EQ(hub->calls, expected);
    EXPECT_EQ(sys().gamePresentCooldown, 0);
    EXPECT_EQ(sys().gameSylaNextReward, 0);
}

// ---- touch effect ----

class TouchEffectTest : public GameSystemClocksTest {
protected:
    // Does not call the base SetUp, which would begin on another platform. The pointer is made
    // last because it needs the running engine.
    void SetUp() override {
        begin(PlatformKind::Android);
        frames(10); // past the effect's interval since start-up
        pointer = std::make_unique<UiPointer>(e());
    }
    void TearDown() override {
        // The pointer was built on the engine, so it goes before the base class tears the scene
        // down.
        pointer.reset();
        GameSystemClocksTest::TearDown();
    }
    std::vector<eng::ParticleSystem*> particles() { return e().findAll<eng::ParticleSystem>(); }
    // Particles played in the last frame.
    int justPlayed() {
        int n = 0;
        // A particle started in the last frame has not advanced yet, so its time is still exactly
        // 0. One that is further along counts in playing() but not here.
        for (eng::ParticleSystem* p : particles()) n += p->isPlaying() && p->time() == 0;
        return n;
    }
    int playing() {
        int n = 0;
        for (eng::ParticleSystem* p : particles()) n += p->isPlaying();
        return n;
    }
    // Where the UI camera sees a screen point, in the plane of the UI.
    eng::Vec3 world(eng::Vec2 screen) {
        // The depth is given as 0, so the tests compare only x and y of the result.
        eng::Vec3 w = ui::UICamera::first()->camera()->screenToWorldPoint({screen.x, screen.y, 0});
        return w;
    }

    std::unique_ptr<UiPointer> pointer;
};

TEST_F(TouchEffectTest, APressPlaysOneParticleAtThePointerUnderTheUiRoot) {
    pointer->press(eng::Vec2{200, 300});
    frame();
    // Ends the test on a wrong count, before the list is indexed.
    ASSERT_EQ(particles().size(), 1u);
    eng::ParticleSystem* p = particles()[0];
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->object().parent(), &ui::UIRoot::first()->object());
    // Hung under the UI root, the particle has to keep a local scale of 1 and so follow the root's
    // own scale.
    EXPECT_FLOAT_EQ(p->object().transform().localScale().x, 1);
    const eng::Vec3 at = world({200, 300});
    EXPECT_NEAR(p->transform().position().x, at.x, 1e-4f);
    EXPECT_NEAR(p->transform().position().y, at.y, 1e-4f);
}

TEST_F(TouchEffectTest, ATouchHeldStillPlaysNoMore) {
    pointer->press(eng::Vec2{200, 300});
    // Counts before the loop too, so that a particle started during the press itself is not
    // missed.
    int plays = justPlayed();
    for (int i = 0; i < 90; ++i) {
        frame();
        plays += justPlayed();
    }
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(playing(), 0);
}

TEST_F(TouchEffectTest, ADragPlaysAtMostOneParticlePer80Milliseconds) {
    pointer->press(eng::Vec2{100, 200});
    std::vector<int> playFrames;
    for (int i = 0; i < 60; ++i) {
        // One step per call, so the index i counts frames. At 60 frames a second 0.08 s is 4.8
        // frames, which puts plays at least 5 frames apart and allows about 12 in 60 frames.
        pointer->dragBy({4, 3}, 1); // moves every frame
        if (justPlayed() > 0) playFrames.push_back(i);
    }
    // Without a lower bound the spacing check would also pass when hardly anything had played.
    ASSERT_GE(playFrames.size(), 10u);
    for (size_t i = 1; i < playFrames.size(); ++i)
        EXPECT_GE((playFrames[i] - playFrames[i - 1]) / 60.0f, 0.08f)
            << "between plays " << i - 1 << " and " << i;
}

TEST_F(TouchEffectTest, FinishedParticlesAreReused) {
    pointer->press(eng::Vec2{200, 300});
    pointer->release();
    // Long enough for the first particle to finish, so the next press can take it again and the
    // count stays at 1.
    frames(60);
    pointer->press(eng::Vec2{500, 900});
    frame();
    EXPECT_EQ(particles().size(), 1u);
    EXPECT_EQ(playing(), 1);

    pointer->release(); // a press while the first still plays takes a second one
    // Five frames are just over the 80 ms between plays, yet short enough for the particle to be
    // still playing, which the assertion confirms before the press.
    frames(5);
    ASSERT_EQ(playing(), 1);
    pointer->press(eng::Vec2{300, 300});
    frame();
    EXPECT_EQ(particles().size(), 2u);
}

TEST_F(TouchEffectTest, AfterASceneLoadParticlesAreMadeUnderTheNewUiRoot) {
    // Leaves a particle from the old scene behind before the load. The count of 1 at the end shows
    // that it neither survives nor is handed out again.
    pointer->press(eng::Vec2{200, 300});
    pointer->release();
    load(kScene);
    frames(10);
    pointer->press(eng::Vec2{400, 700});
    frame();
    ASSERT_EQ(particles().size(), 1u);
    EXPECT_TRUE(particles()[0]->isPlaying());
    EXPECT_EQ(particles()[0]->object().parent(), &ui::UIRoot::first()->object());
    // The area now sees through the new scene's UI camera.
    EXPECT_EQ(sys().touch()->useCamera.get(), ui::UICamera::first()->camera());
    const eng::Vec3 at = world({400, 700});
    EXPECT_NEAR(particles()[0]->transform().position().x, at.x, 1e-4f);
}

// ---- notifications ----

class NotificationTest : public GameSystemClocksTest {
protected:
    void SetUp() override {
        begin(PlatformKind::Android);
        eng::FakePlugin::current().returns("GetAppName", std::string("Quiz"));
    }
    // The notification calls, as "ScheduleNotification(100, 2130837505, \"Quiz\", \"text\", 250)".
    std::vector<std::string> notificationCalls() {
        std::vector<std::string> out;
        for (const eng::FakePlugin::Call& c : eng::FakePlugin::current().calls()) {
            // Other plugin calls, such as the one for the app name, are left out so that they do
            // not disturb the comparison.
            if (c.method != "ScheduleNotification" && c.method != "CancelNotification") continue;
            std::string line = c.method + "(";
            for (size_t i = 0; i < c.args.size(); ++i) line += (i ? ", " : "") + c.args[i].describe();
            out.push_back(line + ")");
        }
        return out;
    }
    std::string scheduled(int id, const char* textKey, int seconds) {
        return "ScheduleNotification(" + std::to_string(id) + ", 2130837505, \"Quiz\", \"" +
               sys().getText(textKey) + "\", " + std::to_string(seconds) + "L)"; // 64-bit seconds
    }
    void focus(bool focused) {
        e().postFocus(focused);
        // A frame of zero length delivers the focus event without moving the clocks, so the
        // seconds sent are those the test has set.
        frame(0);
    }
};

TEST_F(NotificationTest, LosingFocusSchedulesWhatIsOnItsWay) {
    struct Case {
        const char* name;
        bool notifyHeart, notifyPresent, notifySyla;
        int heart;
        float heartRecovery, present, syla;
        std::vector<int> ids; // scheduled, in order
        int heartSeconds = 0;
    };
    // The heart notice is timed for when the hearts are full: the running countdown, cut to whole
    // seconds, plus 600 for each further heart missing. With 2 of 5 hearts and 250.7 s that is 250
    // + 2 * 600 = 1450. A notice needs both its switch and a time above zero, so switches that are
    // on with nothing pending schedule nothing.
    const Case cases[] = {
        {"hearts full", true, true, true, 5, 0, 0, 0, {}},
        {"one heart missing", true, false, false, 4, 250.7f, 0, 0, {100}, 250},
        {"three hearts missing", true, false, false, 2, 250.7f, 0, 0, {100}, 250 + 2 * 600},
        {"no recovery time", true, false, false, 4, 0, 0, 0, {}},
        {"heart switch off", false, true, true, 4, 250, 0, 0, {}},
        {"gift box and heroine", false, true, true, 5, 0, 30.5f, 99.9f, {200, 300}},
        {"their switches off", false, false, false, 5, 0, 30, 99, {}},
        {"everything", true, true, true, 1, 10, 30, 99, {100, 200, 300}, 10 + 3 * 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the calls of the previous case, since the comparison below takes in the whole
        // list.
        eng::FakePlugin::current().clearCalls();
        sys().notifyHeart(c.notifyHeart);
        sys().notifyPresent(c.notifyPresent);
        sys().notifySyla(c.notifySyla);
        account(c.heart, c.heartRecovery);
        sys().gamePresentCooldown = c.present;
        sys().gameSylaNextReward = c.syla;
        focus(false);
        std::vector<std::string> expected;
        for (const int id : c.ids) {
            if (id == 100)
                expected.push_back(scheduled(100, "TEXT_NOTIFICATION_HEART_MESSAGE", c.heartSeconds));
            if (id == 200)
                expected.push_back(
                    scheduled(200, "TEXT_NOTIFICATION_PRESENT_MESSAGE", static_cast<int>(c.present)));
            if (id == 300)
                expected.push_back(
                    scheduled(300, "TEXT_NOTIFICATION_SYLA_MESSAGE", static_cast<int>(c.syla)));
        }
        EXPECT_EQ(notificationCalls(), expected);
    }
}

TEST_F(NotificationTest, GainingFocusCancelsAllThree) {
    // Nothing was scheduled before this, so the three cancels do not depend on an earlier loss of
    // focus.
    focus(true);
    EXPECT_EQ(notificationCalls(),
              (std::vector<std::string>{"CancelNotification(100)", "CancelNotification(200)",
                                        "CancelNotification(300)"}));
}

TEST_F(GameSystemClocksTest, OffAndroidNothingReachesAPlugin) {
    // The test keeps its own share of the plugin, so it can read the calls after the frames have
    // run.
    auto fake = std::make_shared<eng::FakePlugin>();
    eng::NativePlugin::install(fake);
    // With this switch on and hearts missing, losing focus on Android would schedule a notice, so
    // an empty call list here comes from the platform.
    sys().notifyHeart(true);
    account(1, 100);
    sys().gamePresentCooldown = 30;
    sys().gameSylaNextReward = 60;
    e().postFocus(false);
    frame();
    e().postFocus(true);
    frame();
    EXPECT_TRUE(fake->calls().empty());
}

} // namespace
} // namespace quiz::test
