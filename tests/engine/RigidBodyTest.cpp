// Rigid bodies over fixed steps: forces, gravity and drag turned into velocity and position.
#include "engine/physics/RigidBody.h"

#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using eng::Vec3;

// Adds its force in every fixed update, in world or in the body's own axes.
class Pusher : public eng::Component {
    // Forces last for a single step, so a steady push has to be added again in each fixed update.
    // The object must also carry a RigidBody, because fixedUpdate uses the one it finds without a
    // check.
    ENG_COMPONENT(Pusher, eng::Component)
public:
    Vec3 force{0, 0, 0};
    bool relative = false;

protected:
    void fixedUpdate() override {
        auto* body = object().getComponent<eng::RigidBody>();
        if (relative)
            body->addRelativeForce(force);
        else
            body->addForce(force);
    }
};

class RigidBodyTest : public quiz::test::EngineFixture {};

TEST_F(RigidBodyTest, ForcesGravityAndDragMoveTheBodyAsTheStepSays) {
    // Default member values let a case name just the fields that matter to it.
    struct Body {
        float mass = 1, drag = 0;
        bool gravity = false, kinematic = false, enabled = true;
        float turnY = 0;
    };
    struct Push {
        Vec3 eachStep{0}, once{0}, startVelocity{0};
        bool relative = false;
        // 50 steps of 0.02 make one second.
        int steps = 50;
    };
    struct Case {
        const char* name;
        Body body;
        Push push;
        Vec3 velocity, position;
    };
    const Vec3 none(0), ten(10, 0, 0);
    // A step first changes the velocity, then moves by the new velocity. Force 10 on mass 2 adds
    // 10 / 2 * 0.02 = 0.1 per step, so 5 after 50 steps; the position sums 0.1 * 0.02 * (1 + ... +
    // 50) = 0.002 * 1275 = 2.55. Pushed once, the body keeps 0.1 and covers 0.1 in the second.
    // Drag divides the speed by 1 + drag * step: 10 / (1 + 50 * 0.02) = 5, and the move of 5 *
    // 0.02 = 0.1 already uses the reduced speed.
    const Case cases[] = {
        {"a force of 10 every step on mass 2", {.mass = 2}, {.eachStep = ten}, {5, 0, 0}, {2.55f, 0, 0}},
        {"a force of 10 once on mass 2", {.mass = 2}, {.once = ten}, {0.1f, 0, 0}, {0.1f, 0, 0}},
        {"a relative force on a body turned 90 about y",
         {.turnY = 90},
         {.eachStep = {0, 0, 10}, .relative = true},
         {10, 0, 0},
         {5.1f, 0, 0}},
        {"gravity for a second", {.gravity = true}, {}, {0, -9.81f, 0}, {0, -5.00310f, 0}},
        {"drag halves the speed in a step",
         {.drag = 50},
         {.startVelocity = ten, .steps = 1},
         {5, 0, 0},
         {0.1f, 0, 0}},
        {"kinematic stays put", {.gravity = true, .kinematic = true}, {.eachStep = ten}, none, none},
        {"disabled stays put", {.gravity = true, .enabled = false}, {.eachStep = ten}, none, none},
        {"mass 0 acts as 1", {.mass = 0}, {.eachStep = ten}, ten, {5.1f, 0, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        eng::Object* o = e().createObject("Body");
        o->transform().setLocalEulerAngles({0, c.body.turnY, 0});
        auto* body = o->addComponent<eng::RigidBody>();
        body->mass = c.body.mass;
        body->drag = c.body.drag;
        body->useGravity = c.body.gravity;
        body->isKinematic = c.body.kinematic;
        body->setEnabled(c.body.enabled);
        auto* pusher = o->addComponent<Pusher>();
        pusher->force = c.push.eachStep;
        pusher->relative = c.push.relative;
        frame(0); // start, so that fixed updates run
        // Set after the start frame and before the first step. The single force, though added
        // outside a fixed update, waits for that step and is then used up.
        body->setVelocity(c.push.startVelocity);
        body->addForce(c.push.once);
        for (int i = 0; i < c.push.steps; ++i) frame(0.02f);
        const Vec3 v = body->velocity(), p = o->transform().position();
        // The length of the difference checks all three axes at once; the tolerance covers
        // rounding summed over 50 steps.
        EXPECT_NEAR(glm::length(v - c.velocity), 0, 1e-3f)
            << c.name << ": " << v.x << " " << v.y << " " << v.z;
        EXPECT_NEAR(glm::length(p - c.position), 0, 1e-3f)
            << c.name << ": " << p.x << " " << p.y << " " << p.z;
    }
}

TEST_F(RigidBodyTest, ABodyOfNoMassIsLoggedOnceAndASecondBodyIsRefused) {
    eng::Object* o = e().createObject("Crate");
    o->addComponent<eng::RigidBody>()->mass = 0;
    // The refused component still comes back as a usable pointer, so setting its fields does no
    // harm. If it did act, 100 * 10 * 0.02 would carry the crate 20 units along x.
    auto* second = o->addComponent<eng::RigidBody>();
    second->useGravity = false;
    second->setVelocity({100, 0, 0});
    frame(0);
    for (int i = 0; i < 10; ++i) frame(0.02f);
    int massLines = 0;
    // Adds 1 for each matching line. The mass is met in all ten steps but may be reported just
    // once.
    for (const std::string& line : e().log().lines())
        massLines += line.find("Crate: mass 0") != std::string::npos;
    EXPECT_EQ(massLines, 1);
    EXPECT_TRUE(e().log().contains("RigidBody on Crate refused"));
    EXPECT_NEAR(o->transform().position().x, 0, 1e-6f); // the second body moved nothing
    EXPECT_LT(o->transform().position().y, 0);          // the first fell
}

// The box sits at its parent's origin, so turning and scaling the parent does not move it by
// itself. A step taken in the parent's axes would end at x = 0.04, turned by 90 degrees and
// doubled; in world space it is z = 0.02.
TEST_F(RigidBodyTest, UnderAMovingParentTheBodyMovesInWorldSpace) {
    eng::Object* parent = e().createObject("Cart");
    eng::Object* o = e().createObject("Box", parent);
    auto* body = o->addComponent<eng::RigidBody>();
    body->useGravity = false;
    frame(0);
    body->setVelocity({0, 0, 1});
    parent->transform().setLocalEulerAngles({0, 90, 0}); // the parent's turn does not steer the body
    parent->transform().setLocalScale(Vec3(2));
    frame(0.02f);
    EXPECT_NEAR(glm::length(o->transform().position() - Vec3(0, 0, 0.02f)), 0, 1e-6f);
}

} // namespace
