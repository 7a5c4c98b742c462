// The first scene: the splash's timing, the press that skips it, the login after it and the way on to
// the title.
#include "core/GameInitial.h"

#include "core/Networking.h"
#include "engine/ui/TextureWidget.h"
#include "sdk/Tamberlyn2.h"
#include "tests/core/StartUpFixture.h"
#include "tests/support/UiPointer.h"
#include "toolkit/GTouch.h"

namespace quiz::test {
namespace {

class GameInitialTest : public StartUpTest {
protected:
    void SetUp() override {
        StartUpTest::SetUp();
        Tamberlyn2::DEV_DEBUG(true);
        e().loadScene(CONST::SCENE_INITIAL);
        frames(2); // loaded at the end of the first, started in the second
        ASSERT_NE(initial(), nullptr);
    }

    GameInitial* initial() { return e().findFirst<GameInitial>(); }
    ui::TextureWidget& splash() { return *initial()->splashTexture; }
    bool loginStarted() { return count("user_register") > 0; }
    void tapSplash() { UiPointer(e()).tap(initial()->splashTouch->object()); }
};

TEST_F(GameInitialTest, KeepsTheScreenOnAndTurnsTheSdkDebugOff) {
    EXPECT_TRUE(e().platform().keepScreenOn());
    EXPECT_FALSE(Tamberlyn2::DEV_DEBUG());
}

TEST_F(GameInitialTest, WithoutAPressTheSplashFadesInStaysAndFadesOutBeforeTheLogin) {
    EXPECT_TRUE(splash().object().activeSelf());
    EXPECT_LT(splash().alpha(), 0.1f);
    e().runFor(0.5f);
    EXPECT_NEAR(splash().alpha(), 0.5f, 0.05f);
    EXPECT_EQ(initial()->state, GameInitial::STATE_ANIMATING);
    e().runFor(0.6f);
    EXPECT_FLOAT_EQ(splash().alpha(), 1);
    EXPECT_EQ(initial()->state, GameInitial::STATE_LOGO);

    const float t = secondsUntil([this] { return loginStarted(); });
    // 1.1 s have passed; 3 s shown and 1 s of fade-out remain, with a few frames of the actions' own.
    EXPECT_NEAR(t, 3.9f, 0.1f);
    EXPECT_FALSE(splash().object().activeSelf());
    EXPECT_EQ(initial()->state, GameInitial::STATE_ANIMATING);
}

// A press counts only while the splash is fully shown: then it skips the rest of the 3 s.
TEST_F(GameInitialTest, APressSkipsTheWaitOnlyWhileTheSplashIsFullyShown) {
    struct Case {
        float pressAt;
        float loginAfterPress; // seconds from the press to the login's first request
    } cases[] = {{0.5f, 4.5f}, {1.5f, 1.0f}, {3.5f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressAt);
        SetUp();
        e().runFor(c.pressAt);
        tapSplash();
        const float t = secondsUntil([this] { return loginStarted(); });
        EXPECT_NEAR(t, c.loginAfterPress, 0.1f);
        EXPECT_FALSE(splash().object().activeSelf());
    }
}

TEST_F(GameInitialTest, APressDuringTheFadeOutChangesNothing) {
    e().runFor(4.5f); // the wait is over: fading out
    tapSplash();
    EXPECT_NEAR(secondsUntil([this] { return loginStarted(); }), 0.5f, 0.1f);
    EXPECT_EQ(count("user_register"), 1u);
}

TEST_F(GameInitialTest, TheLoginLeadsThroughTheLoaderToTheTitle) {
    e().runFor(1.5f);
    tapSplash();
    ASSERT_TRUE(settleIn(CONST::SCENE_HOME));
    EXPECT_EQ(e().sceneName(), CONST::SCENE_HOME);
    EXPECT_TRUE(Networking::IsLogin());
    EXPECT_EQ(count("user_register"), 1u);
    EXPECT_EQ(count("user_bind"), 1u);
    EXPECT_TRUE(gameActions().empty()); // the title needs no query on the way
}

} // namespace
} // namespace quiz::test
