// The kinematic mover: per-axis deceleration that never crosses zero, a zero frame time, gravity
// gathered once a frame, the magnet's snap onto its goal and its close message, the timed deceleration,
// and moves through a character controller that stops at a box.
#include "scenekit/GPhysic.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::Vec3;

// Takes the mover's close message.
class CloseListener : public eng::Component {
    ENG_COMPONENT(CloseListener, eng::Component)
public:
    std::vector<GPhysic*> calls;
    void onClose(GPhysic* mover) { calls.push_back(mover); }
    // The mover is given the callback as a string, so the method has to be bound under that name
    // to be reached.
    static void bindMethods(eng::ClassInfo& c) { c.bind("onClose", &CloseListener::onClose); }
};

// Movers made here have run one frame before a test sets any force, so their start is over and the
// frames that follow are counted from a known position.
class MoverTest : public EngineFixture {
protected:
    // A mover that has started (no push), at `at`, with a controller if asked.
    GPhysic* mover(Vec3 at, bool controller = false) {
        eng::Object* o = e().createObject("Mover");
        o->transform().setPosition(at);
        if (controller) {
            auto* c = o->addComponent<eng::CharacterController>();
            // The half width of 0.5 enters the expected stopping place in front of the box further
            // down.
            c->radius = 0.5f;
            c->height = 1;
        }
        GPhysic* m = o->addComponent<GPhysic>();
        frame(0.01f);
        return m;
    }
    Vec3 at(GPhysic* m) { return m->transform().position(); }
};

// One run: the settings given to a started mover, the frame time and number of frames, and the
// velocity and position expected after the last frame.
struct MoveCase {
    const char* name;
    Vec3 force, decrease, gravity;
    float dt;
    int frames;
    Vec3 velocity, position;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class Moves : public MoverTest, public ::testing::WithParamInterface<MoveCase> {};

// At dt = 1/64 a speed of 10 falling by 5/s stops after 128 frames having gone
// dt * sum(10 - 5 dt (n + 1)) for n < 128 = 635/64.
TEST_P(Moves, VelocityAndPosition) {
    const MoveCase& c = GetParam();
    GPhysic* m = mover(Vec3(0));
    m->force = c.force;
    // The signs do not matter: the row that rises to zero passes -5, and the mover keeps the size
    // of the value.
    m->setDecrease(c.decrease.x, c.decrease.y, c.decrease.z);
    // Gravity is switched on just for the row that sets one, so the others measure the force
    // alone.
    m->useGravity = c.gravity != Vec3(0);
    m->gravityForce = c.gravity;
    for (int i = 0; i < c.frames; ++i) {
        frame(c.dt);
        // The product with the starting force is negative only if the sign has flipped; zero
        // passes, and so does an axis that started at zero.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_GE(m->force[axis] * c.force[axis], 0)
                << "crossed zero on axis " << axis << " at frame " << i;
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(m->getForce()[axis], c.velocity[axis], 1e-4) << axis;
        EXPECT_NEAR(at(m)[axis], c.position[axis], 1e-4) << axis;
    }
}

// After 64 frames the distance is 10 - 5 * 2080 / 4096 = 7.4609375, which is 7.5 - 2.5 / 64: the
// speed drops before each move. The stopping rows run 64 frames past the stop to show that the
// speed stays at zero. Gravity gathers -1, -2, -3 over three frames; times 0.1 squared, that adds
// up to -0.06, while getForce stays zero because gravity is kept apart from it.
INSTANTIATE_TEST_SUITE_P(
    Mover, Moves,
    ::testing::Values(MoveCase{"HalfWayAfterOneSecond",
                               {10, 0, 0},
                               {5, 0, 0},
                               {},
                               1.0f / 64,
                               64,
                               {5, 0, 0},
                               {7.5f - 2.5f / 64, 0, 0}},
                      MoveCase{"StopsAfterTwoSeconds",
                               {10, 0, 0},
                               {5, 0, 0},
                               {},
                               1.0f / 64,
                               192,
                               {0, 0, 0},
                               {635.0f / 64, 0, 0}},
                      MoveCase{"NegativeRisesToZero",
                               {-10, 0, 0},
                               {-5, 0, 0},
                               {},
                               1.0f / 64,
                               192,
                               {0, 0, 0},
                               {-635.0f / 64, 0, 0}},
                      MoveCase{"ZeroFrameTimeZeroesAllAxes", {3, -4, 5}, {}, {}, 0, 1, {0, 0, 0}, {0, 0, 0}},
                      MoveCase{
                          "GravityOncePerFrame", {}, {}, {0, -1, 0}, 0.1f, 3, {0, 0, 0}, {0, -0.06f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoverTest, TheFallPerFrameGrowsByGravityTimesDtSquared) {
    GPhysic* m = mover(Vec3(0));
    m->useGravity = true;
    m->gravityForce = {0, -2, 0};
    float last = 0, lastFall = 0;
    for (int i = 1; i <= 5; ++i) {
        frame(0.1f);
        const float fall = last - at(m).y;
        EXPECT_NEAR(fall - lastFall, 2 * 0.01f, 1e-5) << i;
        last = at(m).y;
        lastFall = fall;
    }
    // Five frames of -2 make -10: the gathered value holds no frame time, which comes in when the
    // mover is moved.
    EXPECT_EQ(m->getGravity(), Vec3(0, -10, 0));
    m->clearGravity();
    EXPECT_EQ(m->getGravity(), Vec3(0));
}

// The goal is about 1.04 away, while the pull would carry the mover 1000 * 0.1 * 0.1 = 10 in this
// frame. The exact comparison needs the goal's position to be written, not approached.
TEST_F(MoverTest, AMagnetThatWouldOvershootLandsExactlyOnTheGoal) {
    GPhysic* m = mover(Vec3(0));
    m->useMagnet = true;
    m->magnetForce = 1000;
    m->magnetPoint = {1, 0.3f, 0};
    m->force = {0.1f, 0, 0};
    frame(0.1f);
    EXPECT_EQ(at(m), Vec3(1, 0.3f, 0));
    // Arriving also clears the count and the sideways force set above, so nothing carries the
    // mover past the goal on the next frame.
    EXPECT_EQ(m->magnetCount, 0);
    EXPECT_EQ(m->getForce(), Vec3(0));
}

TEST_F(MoverTest, AMagnetPullsTowardItsTargetObject) {
    GPhysic* m = mover(Vec3(0));
    eng::Object* goal = e().createObject("Goal");
    goal->transform().setPosition({0, 0, 10});
    m->useMagnet = true;
    m->magnetForce = 1;
    m->magnetTarget = goal;
    m->magnetPoint = {5, 5, 5}; // the target wins
    frame(0.5f);
    // A force of 1 over 0.5 s gives a speed of 0.5, and half a second at that speed is 0.25. Any
    // pull towards magnetPoint would show in x.
    EXPECT_NEAR(at(m).z, 0.25f, 1e-5);
    EXPECT_NEAR(at(m).x, 0, 1e-6);
}

// On the goal the direction has no length, and dividing by it would give NaN. Several frames are
// run because a NaN position would stay NaN.
TEST_F(MoverTest, AnObjectOnItsGoalStaysFinite) {
    GPhysic* m = mover(Vec3(2, 2, 2));
    m->useMagnet = true;
    m->magnetForce = 5;
    m->magnetPoint = {2, 2, 2};
    for (int i = 0; i < 5; ++i) frame(0.1f);
    EXPECT_TRUE(std::isfinite(at(m).x) && std::isfinite(at(m).y) && std::isfinite(at(m).z));
    EXPECT_EQ(at(m), Vec3(2, 2, 2));
}

TEST_F(MoverTest, TheCloseMessageComesEveryFrameWithinTheRadius) {
    GPhysic* m = mover(Vec3(0));
    auto* listener = e().createObject("Listener")->addComponent<CloseListener>();
    m->useMagnet = true;
    m->magnetPoint = {0.5f, 0, 0};
    m->magnetCloseRadius = 1;
    // The listener is the object, not the component; the method is looked up on it by name.
    m->magnetCloseListener = &listener->object();
    m->magnetCloseCallback = "onClose";
    frames(3);
    // The mover starts 0.5 from the goal with a radius of 1, so all three frames count as close:
    // the message is repeated, not sent once on entry.
    ASSERT_EQ(listener->calls.size(), 3u);
    EXPECT_EQ(listener->calls[0], m);

    m->magnetPoint = {5, 0, 0};
    frame();
    EXPECT_EQ(listener->calls.size(), 3u) << "outside the radius";

    // Back within the radius, so the message is due again, this time under a name that the
    // listener has not bound.
    m->magnetPoint = {0, 0, 0};
    m->magnetCloseCallback = "noSuchMethod";
    frame();
    EXPECT_EQ(listener->calls.size(), 3u);
    EXPECT_FALSE(e().log().contains("noSuchMethod")) << "a listener without the method is no error";
}

// Signs are dropped on both setters. Four frames of 0.1 s leave the 0.5 s running and the fifth
// ends it; a count of -1 then means that no timer is running.
TEST_F(MoverTest, TheTimedDecelerationComesBack) {
    GPhysic* m = mover(Vec3(0));
    m->setDecrease(-5, 6, -7);
    EXPECT_EQ(m->getDecrease(), Vec3(5, 6, 7));
    m->setDecreaseForTime(1, -1, 1, 0.5f);
    EXPECT_EQ(m->getDecrease(), Vec3(1, 1, 1));
    frames(4, 0.1f);
    EXPECT_EQ(m->getDecrease(), Vec3(1, 1, 1));
    frame(0.1f);
    EXPECT_EQ(m->getDecrease(), Vec3(5, 6, 7));
    EXPECT_EQ(m->decreaseTempTimeCount, -1);

    m->setDecreaseForTime(2, 2, 2, 0.5f);
    m->setDecreaseForTime(3, 3, 3, 0.2f); // saves the temporary one
    frames(2, 0.1f);
    // The second call took the place of the first one's timer. After 0.2 s the mover returns to
    // the 2, 2, 2 that was in force when that call was made, and no timer is left running.
    EXPECT_EQ(m->getDecrease(), Vec3(2, 2, 2));
    EXPECT_EQ(m->decreaseTempTimeCount, -1);
}

// Does not use mover(), whose frame would have passed the start before startPush was set. The push
// of 2 over 0.5 s moves it by 1 in the first frame and stays as its force.
TEST_F(MoverTest, TheStartPushIsAddedBeforeTheFirstFrame) {
    eng::Object* o = e().createObject("Pushed");
    auto* m = o->addComponent<GPhysic>();
    m->startPush = {2, 0, 0};
    frame(0.5f);
    EXPECT_NEAR(at(m).x, 1, 1e-5);
    EXPECT_EQ(m->getForce(), Vec3(2, 0, 0));
}

struct ControllerCase {
    const char* name;
    bool box;
    float x; // where the mover ends
};

class ThroughController : public MoverTest, public ::testing::WithParamInterface<ControllerCase> {};

TEST_P(ThroughController, MovesStopAtABoxInTheWay) {
    if (GetParam().box) {
        auto* box = e().createObject("Wall")->addComponent<eng::BoxCollider>();
        box->object().transform().setPosition({3, 0, 0});
    }
    GPhysic* m = mover(Vec3(0), true);
    // The mover has to pick up the controller on its own object; without this check a missing one
    // would show up just as a wrong position.
    ASSERT_NE(m->characterController, nullptr);
    m->force = {10, 0, 0};
    frames(10, 0.1f);
    EXPECT_NEAR(at(m).x, GetParam().x, 1e-3);
}

// Free travel is 10 * 10 frames * 0.1 s = 10. The box is centred at 3, so 2 leaves 0.5 for half
// the box and 0.5 for the controller's radius.
INSTANTIATE_TEST_SUITE_P(Mover, ThroughController,
                         ::testing::Values(ControllerCase{"Free", false, 10},
                                           ControllerCase{"Blocked", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quiz::test
