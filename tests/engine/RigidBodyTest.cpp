// Rigid bodies over fixed steps: forces, gravity and drag turned into velocity and position.
#include "engine/physics/RigidBody.h"

#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using eng::Vec3;

// Adds its force in every fixed update, in world or in the body's own axes.
class Pusher : public eng::Component {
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
    struct Case {
        const char* name;
        float mass, drag;
        bool gravity;
        Vec3 eachStep, once, startVelocity;
        bool relative;
        float turnY;
        bool kinematic, enabled;
        int steps;
        Vec3 velocity, position;
    };
    const Vec3 none(0);
    const Case cases[] = {
        {"a force of 10 every step on mass 2",
         2,
         0,
         false,
         {10, 0, 0},
         none,
         none,
         false,
         0,
         false,
         true,
         50,
         {5, 0, 0},
         {2.55f, 0, 0}},
        {"a force of 10 once on mass 2",
         2,
         0,
         false,
         none,
         {10, 0, 0},
         none,
         false,
         0,
         false,
         true,
         50,
         {0.1f, 0, 0},
         {0.1f, 0, 0}},
        {"a relative force on a body turned 90 about y",
         1,
         0,
         false,
         {0, 0, 10},
         none,
         none,
         true,
         90,
         false,
         true,
         50,
         {10, 0, 0},
         {5.1f, 0, 0}},
        {"gravity for a second",
         1,
         0,
         true,
         none,
         none,
         none,
         false,
         0,
         false,
         true,
         50,
         {0, -9.81f, 0},
         {0, -5.00310f, 0}},
        {"drag halves the speed in a step",
         1,
         50,
         false,
         none,
         none,
         {10, 0, 0},
         false,
         0,
         false,
         true,
         1,
         {5, 0, 0},
         {0.1f, 0, 0}},
        {"kinematic stays put", 1, 0, true, {10, 0, 0}, none, none, false, 0, true, true, 50, none, none},
        {"disabled stays put", 1, 0, true, {10, 0, 0}, none, none, false, 0, false, false, 50, none, none},
        {"mass 0 acts as 1",
         0,
         0,
         false,
         {10, 0, 0},
         none,
         none,
         false,
         0,
         false,
         true,
         50,
         {10, 0, 0},
         {5.1f, 0, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        eng::Object* o = e().createObject("Body");
        o->transform().setLocalEulerAngles({0, c.turnY, 0});
        auto* body = o->addComponent<eng::RigidBody>();
        body->mass = c.mass;
        body->drag = c.drag;
        body->useGravity = c.gravity;
        body->isKinematic = c.kinematic;
        body->setEnabled(c.enabled);
        auto* pusher = o->addComponent<Pusher>();
        pusher->force = c.eachStep;
        pusher->relative = c.relative;
        frame(0); // start, so that fixed updates run
        body->setVelocity(c.startVelocity);
        body->addForce(c.once);
        for (int i = 0; i < c.steps; ++i) frame(0.02f);
        const Vec3 v = body->velocity(), p = o->transform().position();
        EXPECT_NEAR(glm::length(v - c.velocity), 0, 1e-3f)
            << c.name << ": " << v.x << " " << v.y << " " << v.z;
        EXPECT_NEAR(glm::length(p - c.position), 0, 1e-3f)
            << c.name << ": " << p.x << " " << p.y << " " << p.z;
    }
}

TEST_F(RigidBodyTest, ABodyOfNoMassIsLoggedOnceAndASecondBodyIsRefused) {
    eng::Object* o = e().createObject("Crate");
    o->addComponent<eng::RigidBody>()->mass = 0;
    auto* second = o->addComponent<eng::RigidBody>();
    second->useGravity = false;
    second->setVelocity({100, 0, 0});
    frame(0);
    for (int i = 0; i < 10; ++i) frame(0.02f);
    int massLines = 0;
    for (const std::string& line : e().log().lines())
        massLines += line.find("Crate: mass 0") != std::string::npos;
    EXPECT_EQ(massLines, 1);
    EXPECT_TRUE(e().log().contains("RigidBody on Crate refused"));
    EXPECT_NEAR(o->transform().position().x, 0, 1e-6f); // the second body moved nothing
    EXPECT_LT(o->transform().position().y, 0);          // the first fell
}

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
