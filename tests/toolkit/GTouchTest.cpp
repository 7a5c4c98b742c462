// Touch areas and the touch collector: the per-frame states and their messages, on the touch path
// (Android) and the mouse path (other platforms); blocking, enclosing areas, shapes, pointer
// queries and the centimetre conversions.
#include "toolkit/GTouch.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/support/EngineFixture.h"
#include "tests/toolkit/TouchScene.h"
#include "toolkit/GTouchManager.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace quiz::test {
namespace {

using eng::PlatformKind;
using eng::Vec2;
using eng::Vec3;

// Writes every message an area sends, in order, as its short name.
class TouchMessages : public eng::Component {
    ENG_COMPONENT(TouchMessages, eng::Component)
public:
    // These names have to agree with the callBackOn... strings that area() sets, since an area
    // refers to its callbacks by name.
    static void bindMethods(eng::ClassInfo& c) {
        c.bind("onPress", &TouchMessages::onPress);
        c.bind("onDrag", &TouchMessages::onDrag);
        c.bind("onRelease", &TouchMessages::onRelease);
        c.bind("onClick", &TouchMessages::onClick);
        c.bind("onEnter", &TouchMessages::onEnter);
        c.bind("onExit", &TouchMessages::onExit);
    }
    void onPress() { add("press"); }
    void onDrag() { add("drag"); }
    void onRelease() { add("release"); }
    void onClick() { add("click"); }
    void onEnter() { add("enter"); }
    void onExit() { add("exit"); }

    // The messages since the last call, joined by commas.
    std::string take() {
        std::string out;
        // The swap leaves seen empty, so each call hands out a message once and the next call
        // starts afresh.
        out.swap(seen);
        return out;
    }

private:
    // The comma goes in front of every message but the first, so "enter" followed by "drag" gives
    // "enter,drag". Wrapping m in std::string makes the + join strings and not add two pointers.
    void add(const char* m) { seen += (seen.empty() ? "" : ",") + std::string(m); }
    std::string seen;
};

// Shrinks an area to nothing when told: a message that changes a blocking area mid-update.
class Shrinker : public eng::Component {
    ENG_COMPONENT(Shrinker, eng::Component)
public:
    static void bindMethods(eng::ClassInfo& c) { c.bind("shrink", &Shrinker::shrink); }
    // Changes the victim's size directly, in the middle of the update that sent the message.
    // Without a live victim it does nothing.
    void shrink() {
        if (GTouch* t = victim.get()) t->touchSize = {0, 0};
    }
    eng::Ref<GTouch> victim;
};

// A 720 x 1280 screen seen by an orthographic camera of size 640 looking along +z from z = -10, so
// that a world point (x, y) is the screen point (x + 360, y + 640).
class TouchFixture : public TouchScene {
protected:
    // Has to run before area(), which takes the receiver from messages. Each call makes a new
    // receiver in the new engine, so tests that loop call engine.reset() and then start() again,
    // and drop every pointer from the round before.
    void start(PlatformKind platform) {
        TouchScene::start(platform);
        messages = e().createObject("Receiver")->addComponent<TouchMessages>();
    }

    // A touch area that reports every state to the receiver.
    GTouch* area(const std::string& name, Vec3 position, Vec2 size, eng::Object* parent = nullptr) {
        // The position is local, so under a parent it is an offset from that parent: (80, 0) below
        // a parent at the origin is the world point (80, 0).
        eng::Object* o = e().createObject(name, parent);
        o->transform().setLocalPosition(position);
        auto* t = o->addComponent<GTouch>();
        t->touchSize = size;
        // All areas made here share one receiver, and a message does not say who sent it. Tests
        // with several areas therefore compare states.
        t->callBackTarget = &messages->object();
        t->callBackOnPress = "onPress";
        t->callBackOnDrag = "onDrag";
        t->callBackOnRelease = "onRelease";
        t->callBackOnClick = "onClick";
        t->callBackOnEnter = "onEnter";
        t->callBackOnExit = "onExit";
        return t;
    }

    TouchMessages* messages = nullptr;
};

// ---- state sequences, on both input paths ----

enum class Act { PressIn, PressOut, MoveIn, MoveOut, Hold, Release };

// One frame of a scenario: act is applied first, then one frame runs, then the state and the
// complete list of messages from that frame are compared. An empty string demands that nothing was
// sent.
struct Step {
    Act act;
    int state;
    const char* messages;
};

// The name becomes part of the GoogleTest test name, so it must be unique among the scenarios and
// hold just letters, digits and underscores.
struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

// The click message goes out in the release frame, while TOUCH_CLICK shows one frame later and
// sends nothing. Coming in from outside sends enter and drag in the same frame. A release gives a
// click only if the finger went down inside and did not leave: both the finger that left and
// returned and the one that began outside end with a plain release.
const Scenario kScenarios[] = {
    {"PressReleaseThenClick",
     {{Act::PressIn, GTouch::TOUCH_PRESS, "press"},
      {Act::Release, GTouch::TOUCH_RELEASE, "release,click"},
      {Act::Hold, GTouch::TOUCH_CLICK, ""},
      {Act::Hold, GTouch::TOUCH_NONE, ""}}},
    {"LeaveStayOutReturnGivesNoClick",
     {{Act::PressIn, GTouch::TOUCH_PRESS, "press"},
      {Act::MoveOut, GTouch::TOUCH_EXIT, "exit"},
      {Act::Hold, GTouch::TOUCH_NONE, ""},
      {Act::MoveIn, GTouch::TOUCH_ENTER, "enter,drag"},
      {Act::Hold, GTouch::TOUCH_DRAG, "drag"},
      {Act::Release, GTouch::TOUCH_RELEASE, "release"},
      {Act::Hold, GTouch::TOUCH_NONE, ""}}},
    {"PressOutsideThenDragIn",
     {{Act::PressOut, GTouch::TOUCH_NONE, ""},
      {Act::MoveIn, GTouch::TOUCH_ENTER, "enter,drag"},
      {Act::Hold, GTouch::TOUCH_DRAG, "drag"},
      {Act::Release, GTouch::TOUCH_RELEASE, "release"},
      {Act::Hold, GTouch::TOUCH_NONE, ""}}},
    {"HeldStillIsDragEveryFrame",
     {{Act::PressIn, GTouch::TOUCH_PRESS, "press"},
      {Act::Hold, GTouch::TOUCH_DRAG, "drag"},
      {Act::Hold, GTouch::TOUCH_DRAG, "drag"},
      {Act::Hold, GTouch::TOUCH_DRAG, "drag"}}},
};

// GoogleTest finds this overload through the namespace of Scenario, so it must stay beside the
// type. It makes a failing parameter show its name and not its raw bytes.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class TouchSequenceTest : public TouchFixture,
                          public ::testing::WithParamInterface<std::tuple<PlatformKind, Scenario>> {};

TEST_P(TouchSequenceTest, StatesAndMessagesFrameByFrame) {
    const auto& [platform, scenario] = GetParam();
    start(platform);
    GTouch* t = area("Area", {0, 0, 0}, {100, 100});
    settle();
    // The area spans -50 to 50 on both axes, so (10, -20) is inside and (200, 0) is well outside.
    const Vec2 inside{10, -20}, outside{200, 0};
    int frameNo = 0;
    for (const Step& s : scenario.steps) {
        switch (s.act) {
        case Act::PressIn:
            press(inside);
            break;
        case Act::PressOut:
            press(outside);
            break;
        case Act::MoveIn:
            moveTo(inside);
            break;
        case Act::MoveOut:
            moveTo(outside);
            break;
        // No new input: the pointer keeps its last position and its pressed or released condition,
        // and just the frame advances.
        case Act::Hold:
            break;
        case Act::Release:
            release();
            break;
        }
        frame();
        ++frameNo;
        EXPECT_EQ(t->getState(), s.state) << "frame " << frameNo;
        // take() empties the log on every step, so a message that comes a frame early or late
        // fails at its own frame and does not spill into the next comparison.
        EXPECT_EQ(messages->take(), s.messages) << "frame " << frameNo;
    }
}

// Two platforms times four scenarios make eight tests, with names such as
// TouchPressReleaseThenClick and MousePressReleaseThenClick.
INSTANTIATE_TEST_SUITE_P(Paths, TouchSequenceTest,
                         ::testing::Combine(::testing::Values(PlatformKind::Android, PlatformKind::Other),
                                            ::testing::ValuesIn(kScenarios)),
                         [](const auto& info) {
                             const bool touch = std::get<0>(info.param) == PlatformKind::Android;
                             return std::string(touch ? "Touch" : "Mouse") + std::get<1>(info.param).name;
                         });

TEST_F(TouchFixture, TheTouchPathReadsIPhoneAndWindowsPhoneToo) {
    for (const PlatformKind kind : {PlatformKind::IPhone, PlatformKind::WindowsPhone}) {
        start(kind);
        GTouch* t = area("Area", {0, 0, 0}, {100, 100});
        settle();
        // The touch goes straight to the input with id 3, which differs from its index 0, so the
        // last check can tell the id from the index.
        e().input().touchDown(3, screen({0, 0}));
        frame();
        EXPECT_EQ(t->getState(), GTouch::TOUCH_PRESS);
        EXPECT_EQ(t->getPointerID(0), 3);
        // The engine goes before the next start() builds another; t must not be used after this.
        engine.reset();
    }
}

TEST_F(TouchFixture, TheMouseIsIgnoredOnTouchDevicesAndTouchesElsewhere) {
    start(PlatformKind::Android);
    GTouch* t = area("Area", {0, 0, 0}, {100, 100});
    settle();
    // The raw mouse calls are needed here because press() feeds the kind of input that the current
    // platform reads, and this test wants the other kind.
    e().input().mouseMove(screen({0, 0}));
    e().input().mouseDown(0);
    frame();
    EXPECT_EQ(t->getState(), GTouch::TOUCH_NONE);
    engine.reset();

    start(PlatformKind::Other);
    t = area("Area", {0, 0, 0}, {100, 100});
    settle();
    // The mirror case: a touch at the centre of the area, on a platform that reads the mouse.
    e().input().touchDown(0, screen({0, 0}));
    frame();
    EXPECT_EQ(t->getState(), GTouch::TOUCH_NONE);
}

TEST_F(TouchFixture, ASecondFingerChangesNothingButIsCountedInside) {
    start(PlatformKind::Android);
    GTouch* t = area("Area", {0, 0, 0}, {100, 100});
    settle();
    press({0, 0}, 0);
    frame();
    // The second frame turns the press into a drag. The messages of both frames are then dropped,
    // so the later check sees just what the second finger's frame sends.
    frame();
    ASSERT_EQ(t->getState(), GTouch::TOUCH_DRAG);
    messages->take();
    press({20, 20}, 1);
    frame();
    EXPECT_EQ(t->getState(), GTouch::TOUCH_DRAG);
    // One drag message for two fingers: the area reports its own state once a frame, not once for
    // each pointer.
    EXPECT_EQ(messages->take(), "drag");
    EXPECT_EQ(t->getPointerCount(), 2);
    EXPECT_EQ(t->getPointerID(1), 1);
}

TEST_F(TouchFixture, TheTimeSincePressedRunsOnRealTime) {
    start(PlatformKind::Android);
    GTouch* t = area("Area", {0, 0, 0}, {100, 100});
    settle();
    EXPECT_EQ(t->getTimeSincePressed(), -1);
    // With the time scale at 0 scaled time stands still, so a count that still grows must come
    // from real time.
    eng::Time::setTimeScale(0);
    press({0, 0});
    frame();
    EXPECT_EQ(t->getTimeSincePressed(), 0);
    frames(30);
    // 30 frames make half a second, as each frame lasts 1/60 of a second of real time.
    EXPECT_NEAR(t->getTimeSincePressed(), 0.5f, 1e-4);
    release();
    // Three frames take the area through release and click back to none, after which the time
    // reads -1 again, the value for an area that is not pressed.
    frames(3);
    EXPECT_EQ(t->getTimeSincePressed(), -1);
}

// ---- blocking and enclosing areas ----

TEST_F(TouchFixture, TheNearerBlockingAreaTakesThePressAndANonBlockingOneIsNeverBlocked) {
    start(PlatformKind::Android);
    GTouch* near = area("Near", {0, 0, 0}, {100, 100});
    GTouch* far = area("Far", {40, 0, 5}, {100, 100});
    GTouch* free = area("Free", {0, 0, 8}, {300, 300});
    // The camera is at z = -10, so Near lies 10 away, Far 15 and Free 18. Free leaves blockDetect
    // unset and, though it is the farthest, still gets every press inside its rectangle.
    near->blockDetect = far->blockDetect = true;
    settle();
    struct Case {
        Vec2 at;
        int nearState, farState, freeState;
    };
    // In x, Near covers -50 to 50, Far -10 to 90 and Free -150 to 150. So 20 lies in all three, 80
    // misses Near, and -40 misses Far.
    const Case cases[] = {
        {{20, 0}, GTouch::TOUCH_PRESS, GTouch::TOUCH_NONE, GTouch::TOUCH_PRESS},  // all three overlap
        {{80, 0}, GTouch::TOUCH_NONE, GTouch::TOUCH_PRESS, GTouch::TOUCH_PRESS},  // only the far one
        {{-40, 0}, GTouch::TOUCH_PRESS, GTouch::TOUCH_NONE, GTouch::TOUCH_PRESS}, // only the near one
    };
    for (const Case& c : cases) {
        press(c.at);
        frame();
        EXPECT_EQ(near->getState(), c.nearState) << c.at.x;
        EXPECT_EQ(far->getState(), c.farState) << c.at.x;
        EXPECT_EQ(free->getState(), c.freeState) << c.at.x;
        release();
        // A finished click runs through release, click and none, one frame each. Pressing sooner
        // would start the next case from a state left by this one.
        frames(3);
    }
    EXPECT_LT(near->getCameraDistance(), far->getCameraDistance());
}

TEST_F(TouchFixture, ABlockingAreaChangedByAMessageEarlierInTheSameUpdateBlocksAsItIsNow) {
    start(PlatformKind::Android);
    GTouch* near = area("Near", {0, 0, 0}, {100, 100}); // fed first
    // Built by hand because area() would send its callbacks to the message receiver, and this one
    // has to reach the Shrinker. It does not set blockDetect, so Near does not keep the press from
    // it.
    auto* sender = e().createObject("Sender")->addComponent<GTouch>();
    sender->touchSize = {100, 100};
    GTouch* far = area("Far", {0, 0, 5}, {100, 100});
    near->blockDetect = far->blockDetect = true;
    auto* shrinker = e().createObject("Shrinker")->addComponent<Shrinker>();
    // The expected order within the one update is Near, then the sender, whose press message
    // empties Near, then Far. Had Near's old rectangle been remembered from the start of the
    // update, Far would stay at TOUCH_NONE.
    shrinker->victim = near;
    sender->callBackTarget = &shrinker->object();
    sender->callBackOnPress = "shrink";
    settle();
    press({0, 0});
    frame();
    EXPECT_EQ(near->getState(), GTouch::TOUCH_PRESS); // fed before the message
    EXPECT_EQ(sender->getState(), GTouch::TOUCH_PRESS);
    EXPECT_EQ(far->getState(), GTouch::TOUCH_PRESS); // the near one covers nothing any more
}

TEST_F(TouchFixture, CrossParentCountsAPointOnlyInsideTheEnclosingArea) {
    start(PlatformKind::Android);
    GTouch* parent = area("Parent", {0, 0, 0}, {100, 100});
    GTouch* clipped = area("Clipped", {80, 0, 0}, {100, 100}, &parent->object());
    GTouch* loose = area("Loose", {80, 200, 0}, {100, 100}, &parent->object());
    // Both children cover x from 30 to 130 and the parent covers -50 to 50, so they share the
    // strip from 30 to 50. With crossParent just that strip counts; without it the whole child
    // does.
    clipped->crossParent = true;
    // The object sits at y = 200 and the origin moves the rectangle back by 200, so its centre
    // lands at (80, 0).
    loose->touchOrigin = {0, -200}; // the same rectangle as the clipped one
    settle();
    struct Case {
        Vec2 at;
        int clippedState, looseState;
    };
    const Case cases[] = {
        {{100, 0}, GTouch::TOUCH_NONE, GTouch::TOUCH_PRESS}, // inside the child only
        {{40, 0}, GTouch::TOUCH_PRESS, GTouch::TOUCH_PRESS}, // inside both
    };
    for (const Case& c : cases) {
        press(c.at);
        frame();
        EXPECT_EQ(clipped->getState(), c.clippedState) << c.at.x;
        EXPECT_EQ(loose->getState(), c.looseState) << c.at.x;
        release();
        frames(3);
    }
}

// ---- shapes ----

TEST_F(TouchFixture, ShapesThatCanAndCannotBeHit) {
    // collider sets useCollider on the area, while withBox decides whether there is a collider to
    // hit. Keeping the two apart allows the case of a collider area that has none.
    struct Case {
        const char* name;
        Vec2 size;
        bool collider, withBox;
        Vec3 scale;
        Vec2 pressAt;
        bool hit;
    };
    // A size of 100 reaches 50 from the centre, and 100 under a scale of 2, so (90, -90) hits and
    // 110 misses. The box cases have a touchSize of zero, so their hit can come just from the
    // collider. The collider area without a box has a full touchSize and still misses, so the
    // rectangle is no fallback.
    const Case cases[] = {
        {"rectangle", {100, 100}, false, false, {1, 1, 1}, {45, 45}, true},
        {"zero width", {0, 100}, false, false, {1, 1, 1}, {0, 0}, false},
        {"zero height", {100, 0}, false, false, {1, 1, 1}, {0, 0}, false},
        {"scaled twice", {100, 100}, false, false, {2, 2, 1}, {90, -90}, true},
        {"outside its scale", {100, 100}, false, false, {2, 2, 1}, {110, 0}, false},
        {"collider area without a collider", {100, 100}, true, false, {1, 1, 1}, {0, 0}, false},
        {"collider area with a box", {0, 0}, true, true, {1, 1, 1}, {20, 20}, true},
        {"beside the box", {0, 0}, true, true, {1, 1, 1}, {80, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(PlatformKind::Android);
        GTouch* t = area("Area", {0, 0, 0}, c.size);
        t->transform().setLocalScale(c.scale);
        t->useCollider = c.collider;
        if (c.withBox) t->object().addComponent<eng::BoxCollider>()->size = {100, 100, 1};
        settle();
        press(c.pressAt);
        frame();
        EXPECT_EQ(t->getState(), c.hit ? GTouch::TOUCH_PRESS : GTouch::TOUCH_NONE);
        engine.reset();
    }
}

TEST_F(TouchFixture, TheAnchorPlacesTheRectangleAroundTheOrigin) {
    struct Case {
        GTouch::Align align;
        // x and y are the left and lower edges, followed by width and height.
        eng::Rect range; // in local units, y up
    };
    using A = GTouch::Align;
    // The origin is (10, 20) and the size 60 x 100. TopLeft puts the upper left corner on the
    // origin: left edge 10, lower edge 20 - 100 = -80. MidCenter takes half the size off each way:
    // 10 - 30 = -20 and 20 - 50 = -30. BotRight gives 10 - 60 = -50 and 20.
    const Case cases[] = {
        {A::TopLeft, {10, -80, 60, 100}},    {A::TopCenter, {-20, -80, 60, 100}},
        {A::TopRight, {-50, -80, 60, 100}},  {A::MidLeft, {10, -30, 60, 100}},
        {A::MidCenter, {-20, -30, 60, 100}}, {A::MidRight, {-50, -30, 60, 100}},
        {A::BotLeft, {10, 20, 60, 100}},     {A::BotCenter, {-20, 20, 60, 100}},
        {A::BotRight, {-50, 20, 60, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        start(PlatformKind::Android);
        GTouch* t = area("Area", {0, 0, 0}, {60, 100});
        t->touchOrigin = {10, 20};
        t->touchAlign = c.align;
        settle();
        EXPECT_EQ(t->getTouchRange(), c.range);
        // The screen rectangle agrees: just inside each corner hits, just outside does not.
        const eng::Rect r = c.range;
        // The area is unscaled at the world origin, so local units can be pressed as world points.
        // The lower left and upper right corners together pin down all four edges. For TopLeft
        // they give (11, -79) and (69, 19).
        const Vec2 in[] = {{r.x + 1, r.y + 1}, {r.x + r.width - 1, r.y + r.height - 1}};
        // Each point misses by one axis alone: the first is one unit left of the rectangle, the
        // second one unit above it. For TopLeft they are (9, -79) and (69, 21).
        const Vec2 out[] = {{r.x - 1, r.y + 1}, {r.x + r.width - 1, r.y + r.height + 1}};
        for (const Vec2 p : in) {
            press(p);
            frame();
            EXPECT_EQ(t->getState(), GTouch::TOUCH_PRESS) << p.x << "," << p.y;
            release();
            frames(3);
        }
        for (const Vec2 p : out) {
            press(p);
            frame();
            EXPECT_EQ(t->getState(), GTouch::TOUCH_NONE) << p.x << "," << p.y;
            release();
            frames(3);
        }
        engine.reset();
    }
}

// Between two presses one thing the screen rectangle is made of changes; the second press finds it
// where it is now. The area, at local (100, 0) under a holder at the origin, first covers x 50..150.
TEST_F(TouchFixture, TheScreenRectangleFollowsEveryChangeBetweenTwoPresses) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture; what they change
        // comes in through the two arguments.
        void (*change)(GTouch& area, eng::Camera& camera);
        // Empty when the change uncovers ground without covering any new, as with the smaller
        // size.
        std::optional<Vec2> nowIn; // outside before the change
        Vec2 nowOut;               // inside before the change
    };
    // The moved area covers 130 to 230. Scaling the holder doubles offset and size, giving 100 to
    // 300. Presses keep their screen point when the camera changes: with the camera at -80, the
    // press at 200 falls on world x 120, inside the area. Half the orthographic size doubles
    // everything on screen, so the area appears at 100 to 300. The smaller size leaves 80 to 120,
    // and MidLeft starts the rectangle at its object, 100 to 200.
    const Case cases[] = {
        {"area moved", [](GTouch& a, eng::Camera&) { a.transform().setPosition({180, 0, 0}); }, Vec2{200, 0},
         {70, 0}},
        {"holder moved",
         [](GTouch& a, eng::Camera&) { a.object().parent()->transform().setPosition({80, 0, 0}); },
         Vec2{200, 0},
         {70, 0}},
        {"holder scaled",
         [](GTouch& a, eng::Camera&) { a.object().parent()->transform().setLocalScale({2, 2, 1}); },
         Vec2{250, 0},
         {60, 0}},
        {"camera moved", [](GTouch&, eng::Camera& c) { c.transform().setPosition({-80, 0, -10}); },
         Vec2{200, 0},
         {70, 0}},
        {"camera zoomed", [](GTouch&, eng::Camera& c) { c.orthographicSize = 320; }, Vec2{250, 0}, {60, 0}},
        {"size", [](GTouch& a, eng::Camera&) { a.touchSize = {40, 100}; }, std::nullopt, {60, 0}},
        {"origin", [](GTouch& a, eng::Camera&) { a.touchOrigin = {80, 0}; }, Vec2{200, 0}, {70, 0}},
        {"anchor", [](GTouch& a, eng::Camera&) { a.touchAlign = GTouch::Align::MidLeft; }, Vec2{170, 0},
         {60, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(PlatformKind::Android);
        eng::Object* holder = e().createObject("Holder");
        GTouch* t = area("Area", {100, 0, 0}, {100, 100}, holder);
        settle();
        // Presses once at p and returns the state of that first frame, read before the release.
        // The three frames afterwards bring the area back to rest, so one probe does not colour
        // the next.
        const auto stateAt = [&](Vec2 p) {
            press(p);
            frame();
            const int state = t->getState();
            release();
            frames(3);
            return state;
        };
        // The probes before the change also make the area work out its rectangle once, so a stale
        // one kept from then would fail the checks after it.
        if (c.nowIn) {
            EXPECT_EQ(stateAt(*c.nowIn), GTouch::TOUCH_NONE) << "before";
        }
        EXPECT_EQ(stateAt(c.nowOut), GTouch::TOUCH_PRESS) << "before";
        c.change(*t, *camera);
        frame();
        if (c.nowIn) {
            EXPECT_EQ(stateAt(*c.nowIn), GTouch::TOUCH_PRESS) << "after";
        }
        EXPECT_EQ(stateAt(c.nowOut), GTouch::TOUCH_NONE) << "after";
        engine.reset();
    }
}

TEST_F(TouchFixture, WithoutASetCameraTheFirstOrthographicOneIsTaken) {
    start(PlatformKind::Android);
    // No camera is marked as main now, yet after settle() the area's useCamera holds the
    // orthographic one.
    camera->isMain = false;
    GTouch* t = area("Area", {0, 0, 0}, {100, 100});
    settle();
    EXPECT_EQ(t->useCamera.get(), camera);
    // The world origin is the middle of the 720 x 1280 screen.
    EXPECT_EQ(t->getPositionInScreen(), Vec2(360, 640));
    EXPECT_NEAR(t->getTouchSizeInScreen().x, 100, 1e-3);
    EXPECT_NEAR(t->getTouchSizeInScreen().y, 100, 1e-3);
}

// ---- pointer queries ----

TEST_F(TouchFixture, PointerQueriesInsideAndPastTheEnd) {
    start(PlatformKind::Android);
    GTouch* t = area("Area", {50, 100, 0}, {200, 200});
    // Under this scale the area covers 400 units around (50, 100), and a local unit is two world
    // units. The local results follow: (80 - 50) / 2 = 15 for the present position and (60 - 50) /
    // 2 = 5 for the old one.
    t->transform().setLocalScale({2, 2, 1});
    settle();
    press({60, 110}, 7);
    frame();
    // The second position, one frame later, gives the old and the current pointer different
    // values. Id 7 at index 0 keeps the two ways of asking apart.
    moveTo({80, 130}, 7);
    frame();
    ASSERT_EQ(t->getPointerCount(), 1);
    EXPECT_EQ(t->getPointerID(0), 7);
    EXPECT_EQ(t->getPointerInScreen(0), screen({80, 130}));
    EXPECT_EQ(t->getPointerInScreenWithID(7), screen({80, 130}));
    // Unprojected at the camera's distance to the object, along the view.
    const float depth = glm::distance(Vec3(0, 0, -10), Vec3(50, 100, 0));
    // The depth is sqrt(50² + 100² + 10²), about 112.25, so the point lies at z of about 102.25.
    // Asking by index thus gives another z than asking by id, which stays at the area's z = 0.
    EXPECT_NEAR(glm::distance(t->getPointerInWorld(0), Vec3(80, 130, -10 + depth)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(t->getOldPointerInWorld(0), Vec3(60, 110, -10 + depth)), 0, 1e-3);
    // In the area's own plane.
    EXPECT_NEAR(glm::distance(t->getPointerInWorldWithID(7), Vec3(80, 130, 0)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(t->getOldPointerInWorldWithID(7), Vec3(60, 110, 0)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(t->getPointerInLocalWithID(7), Vec3(15, 15, 0)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(t->getOldPointerInLocalWithID(7), Vec3(5, 5, 0)), 0, 1e-3);
    EXPECT_NEAR(t->getPointerInLocal(0).x, 15, 1e-3);
    EXPECT_NEAR(t->getOldPointerInLocal(0).y, 5, 1e-3);

    // One pointer is down, so 1 is the first index past the end, 5 is far past it and -1 lies
    // before the start. Positions come back as zero, which could also be a real point; the id -1
    // or the pointer count tells the difference.
    for (const int index : {1, 5, -1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(t->getPointerID(index), -1);
        EXPECT_EQ(t->getPointerInScreen(index), Vec2(0, 0));
        EXPECT_EQ(t->getPointerInWorld(index), Vec3(0, 0, 0));
        EXPECT_EQ(t->getOldPointerInWorld(index), Vec3(0, 0, 0));
        EXPECT_EQ(t->getPointerInLocal(index), Vec3(0, 0, 0));
    }
    EXPECT_EQ(t->getPointerInWorldWithID(3), Vec3(0, 0, 0));
    EXPECT_EQ(t->getPointerInScreenWithID(3), Vec2(0, 0));
}

// ---- registration ----

TEST_F(TouchFixture, AnAreaThatIsDisabledOrInactiveIsNotFedAndForgetsItsPointers) {
    start(PlatformKind::Android);
    GTouch* t = area("Area", {0, 0, 0}, {100, 100});
    settle();
    press({0, 0});
    frame();
    ASSERT_EQ(t->getState(), GTouch::TOUCH_PRESS);
    messages->take();
    // The checks that follow run without a frame in between: disabling clears state and pointers
    // at once, not at the next update.
    t->setEnabled(false);
    EXPECT_EQ(t->getState(), GTouch::TOUCH_NONE);
    EXPECT_EQ(t->getPointerCount(), 0);
    release();
    frames(2);
    press({0, 0});
    frame();
    EXPECT_EQ(t->getState(), GTouch::TOUCH_NONE);
    EXPECT_EQ(messages->take(), "");

    // The component is enabled again and its object switched off before a frame runs, so this half
    // tests the inactive object alone.
    t->setEnabled(true);
    t->object().setActive(false);
    release();
    frames(2);
    press({0, 0});
    frame();
    EXPECT_EQ(t->getState(), GTouch::TOUCH_NONE);
    EXPECT_EQ(messages->take(), "");
}

TEST_F(TouchFixture, AFingerHeldWhileTheAreaWasSwitchedOffGivesNoClick) {
    for (const PlatformKind kind : {PlatformKind::Android, PlatformKind::Other}) {
        SCOPED_TRACE(kind == PlatformKind::Android ? "touch" : "mouse");
        start(kind);
        GTouch* t = area("Area", {0, 0, 0}, {100, 100});
        settle();
        press({0, 0});
        frame();
        ASSERT_EQ(t->getState(), GTouch::TOUCH_PRESS);
        t->object().setActive(false); // hidden and shown again while the finger stays down
        frame();
        t->object().setActive(true);
        frames(2);
        // The finger is still down, but its press belongs to the time before the area was hidden,
        // so no press time is running.
        EXPECT_EQ(t->getTimeSincePressed(), -1) << "the press was not seen by the area as it is now";
        // Whatever was sent while the area was hidden and shown again is dropped, leaving just the
        // release frame to compare.
        messages->take();
        release();
        frame();
        EXPECT_EQ(t->getState(), GTouch::TOUCH_RELEASE);
        EXPECT_EQ(messages->take(), "release");
        // After a true click this frame would show TOUCH_CLICK; here the state goes straight to
        // none.
        frame();
        EXPECT_EQ(t->getState(), GTouch::TOUCH_NONE);
        engine.reset();
    }
}

TEST_F(TouchFixture, EachSceneHasItsOwnCollectorAndAKeptAreaIsFedInTheNext) {
    // The next scene sets up nothing itself, so the area and camera pressed there are the ones
    // carried over.
    eng::SceneRegistry::addScene("TouchTestNext", [](eng::Engine&) {});
    start(PlatformKind::Android);
    GTouch* kept = area("Kept", {0, 0, 0}, {100, 100});
    e().dontDestroyOnLoad(&kept->object());
    // The camera has to come along too, as an area without one cannot be hit.
    e().dontDestroyOnLoad(&camera->object());
    settle();
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    const eng::Ref<eng::Object> first(e().find("GTouchManager"));
    ASSERT_TRUE(first);

    e().loadScene("TouchTestNext");
    frames(3);
    EXPECT_FALSE(first) << "the collector is not kept across a scene load";
    EXPECT_NE(e().find("GTouchManager"), nullptr);
    press({0, 0});
    frame();
    EXPECT_EQ(kept->getState(), GTouch::TOUCH_PRESS);
}

TEST_F(TouchFixture, TheColourTextureIsTwoByTwoWhiteAndMadeOnce) {
    start(PlatformKind::Other);
    GTouchManager* collector = GTouchManager::manager();
    eng::Texture* texture = collector->getColorTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    for (const eng::Color& c : texture->getPixels()) EXPECT_EQ(c, (eng::Color{1, 1, 1, 1}));
    // The same pointer on the second call shows that the texture is kept and not built again.
    EXPECT_EQ(collector->getColorTexture(), texture);
}

// ---- centimetres ----

TEST_F(TouchFixture, CentimetreConversionsTakeAMissingDpiAs160) {
    struct Case {
        float dpi;
        float pixelsPerCm;
    };
    // An inch is 2.54 cm, so a dpi of 320 gives about 126 pixels per centimetre. A dpi of 0 stands
    // for an unknown one and is taken as 160, about 63 pixels.
    for (const Case c : {Case{0, 160 / 2.54f}, Case{320, 320 / 2.54f}}) {
        SCOPED_TRACE(c.dpi);
        start(PlatformKind::Other);
        // Set after start(), since the platform data belongs to the engine that start() makes.
        e().platform().dpi = c.dpi;
        GTouch* t = area("Area", {0, 0, 0}, {100, 100});
        settle();
        // 2.54 cm is one inch, so the result is the dpi itself: 160 or 320 pixels.
        EXPECT_NEAR(GTouch::CMToScreenPixel(2.54f), c.pixelsPerCm * 2.54f, 1e-3);
        EXPECT_NEAR(GTouch::ScreenPixelToCM(c.pixelsPerCm), 1, 1e-5);
        // The camera shows 1280 world units on 1280 pixels: one world unit is one pixel.
        EXPECT_NEAR(t->WorldPixelToCM(c.pixelsPerCm), 1, 1e-5);
        EXPECT_NEAR(t->CMToWorldPixel(1), c.pixelsPerCm, 1e-3);
        // The second argument is the height of the view in world units. 2560 units on 1280 pixels
        // make two units per pixel, so a centimetre takes twice as many units as pixels.
        EXPECT_NEAR(GTouch::WorldPixelToCM(c.pixelsPerCm * 2, 2560), 1, 1e-5);
        EXPECT_NEAR(GTouch::CMToWorldPixel(1, 2560), c.pixelsPerCm * 2, 1e-3);
        // A view height of zero gives 0 and not a division by zero.
        EXPECT_EQ(GTouch::WorldPixelToCM(10, 0), 0);
        engine.reset();
    }
}

TEST_F(TouchFixture, WithoutACameraTheCameraConversionsAreZero) {
    start(PlatformKind::Other);
    // Switched off before the area exists, so settle() finds no camera for it to take.
    camera->object().setActive(false);
    GTouch* t = area("Area", {0, 0, 0}, {100, 100});
    settle();
    EXPECT_EQ(t->WorldPixelToCM(100), 0);
    EXPECT_EQ(t->CMToWorldPixel(1), 0);
    // The press is at the centre of the area and would hit if there were a camera to place the
    // rectangle on the screen.
    press({0, 0});
    frame();
    EXPECT_EQ(t->getState(), GTouch::TOUCH_NONE);
}

} // namespace
} // namespace quiz::test
