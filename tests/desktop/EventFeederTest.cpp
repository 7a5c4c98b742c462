/*
 * Builds SDL events by hand, passes them to an EventFeeder and checks what reaches the headless
 * engine. Most tests feed an event, run a frame and then read the engine's input, since that is
 * the order in which a fed event becomes visible to the game. The feeder's Letterbox turns window
 * points, with y down from the top, into design-screen points with y up. The value returned by
 * feed is a separate channel: it is true when the program should end.
 */
#include "engine/desktop/EventFeeder.h"

#include "tests/support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Records the focus changes the engine hands to components.
class FocusRecorder : public eng::Component {
    ENG_COMPONENT(FocusRecorder, eng::Component)
public:
    // One entry per callback in order of arrival, so a test can check the sequence and not just
    // the last state.
    std::vector<bool> seen;

protected:
    void onApplicationFocus(bool focused) override { seen.push_back(focused); }
};

// SDL_Event is a union: `type` has to be one of the mouse button types for the `button` member
// filled here to be the one that is read.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL sets `repeat` to non-zero on the key-downs it sends while a key stays held, so 0 stands for
// a fresh press.
SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class EventFeederTest : public quiz::test::EngineFixture {
protected:
    // The default window: 405 x 720, a scale of 0.5625 and no bars.
    eng::EventFeeder feeder() { return eng::EventFeeder(e(), eng::Letterbox(720, 1280, 405, 720)); }
};

TEST_F(EventFeederTest, MouseButtonsFeedTheMousePathAtTheDesignPoint) {
    struct Case {
        Uint8 sdlButton;
        int engineButton;
    } cases[] = {{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}};
    for (const Case& c : cases) {
        auto f = feeder();
        EXPECT_FALSE(f.feed(mouseButton(SDL_MOUSEBUTTONDOWN, c.sdlButton, 45, 180)));
        // The press needs a frame of its own before the release is fed, because the down and up
        // states are each checked in the frame that follows their event.
        frame();
        EXPECT_TRUE(e().input().mouseButtonDown(c.engineButton)) << int(c.sdlButton);
        EXPECT_EQ(e().input().touchCount(), 0);
        const eng::Vec2 p = e().input().mousePosition();
        EXPECT_NEAR(p.x, 80, 1e-3);  // 45 / 0.5625
        EXPECT_NEAR(p.y, 960, 1e-3); // 1280 - 180 / 0.5625, y up
        f.feed(mouseButton(SDL_MOUSEBUTTONUP, c.sdlButton, 45, 180));
        frame();
        EXPECT_TRUE(e().input().mouseButtonUp(c.engineButton));
    }
}

TEST_F(EventFeederTest, OtherMouseButtonsAreIgnored) {
    feeder().feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 10, 10));
    frame();
    for (int b = 0; b < 3; ++b) EXPECT_FALSE(e().input().mouseButton(b));
}

TEST_F(EventFeederTest, PointsInTheBarsBesideALetterboxedScreenLieOutsideIt) {
    // The scale is 640 / 1280 = 0.5, so the picture is 360 wide. Window x 100 becomes (100 - 320)
    // / 0.5 = -440, left of the screen, and x 500 becomes 180 / 0.5 = 360, its middle.
    eng::EventFeeder wide(e(), eng::Letterbox(720, 1280, 1000, 640)); // bars of 320 pixels
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 320;
    wide.feed(move);
    frame();
    EXPECT_LT(e().input().mousePosition().x, 0);
    move.motion.x = 500;
    wide.feed(move);
    frame();
    EXPECT_NEAR(e().input().mousePosition().x, 360, 1e-3);
    EXPECT_NEAR(e().input().mousePosition().y, 640, 1e-3);
}

TEST_F(EventFeederTest, HighDensityWindowsScaleEventPointsToPixels) {
    eng::EventFeeder dense(e(), eng::Letterbox(720, 1280, 810, 1440),
                           {2, 2}); // events in points, 2 pixels each
    // Point (405, 720) is pixel (810, 1440), the bottom right corner. At a scale of 1.125 that is
    // design x 720 and y 0; without the factor of 2 it would land at the centre.
    dense.feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 405, 720));
    frame();
    EXPECT_NEAR(e().input().mousePosition().x, 720, 1e-3);
    EXPECT_NEAR(e().input().mousePosition().y, 0, 1e-3);
}

TEST_F(EventFeederTest, EscapeGoesInAsEscapeOncePerPress) {
    auto f = feeder();
    f.feed(key(SDLK_ESCAPE));
    frame();
    EXPECT_TRUE(e().input().escapeDown());
    f.feed(key(SDLK_ESCAPE, 1)); // held: the key repeats
    f.feed(key(SDLK_a));
    frame();
    EXPECT_FALSE(e().input().escapeDown());
}

TEST_F(EventFeederTest, TheWheelScrollsByAStepPerNotchInTheUsersDirection) {
    auto f = feeder();
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only preciseY is set and the whole-number y stays 0, so the expected scroll can come from
    // the precise field alone.
    wheel.wheel.preciseY = 2;
    f.feed(wheel);
    frame();
    EXPECT_FLOAT_EQ(e().input().scrollWheel(), 2 * eng::EventFeeder::kWheelStep);
    // The amount is still 2, so the sign has to come from the direction. Getting -2 and not 0 also
    // shows that the previous frame's scroll is not carried over.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    f.feed(wheel);
    frame();
    EXPECT_FLOAT_EQ(e().input().scrollWheel(), -2 * eng::EventFeeder::kWheelStep);
}

TEST_F(EventFeederTest, ClosingTheWindowAsksToEnd) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(feeder().feed(quit));
    EXPECT_TRUE(feeder().feed(windowEvent(SDL_WINDOWEVENT_CLOSE)));
    EXPECT_FALSE(feeder().feed(windowEvent(SDL_WINDOWEVENT_RESIZED)));
}

TEST_F(EventFeederTest, FocusChangesReachTheComponents) {
    auto* recorder = e().createObject("Focus")->addComponent<FocusRecorder>();
    auto f = feeder();
    f.feed(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // Both changes go in before a single frame, and the component must still hear of each one in
    // order.
    f.feed(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    frame();
    EXPECT_EQ(recorder->seen, (std::vector<bool>{false, true}));
}

} // namespace
