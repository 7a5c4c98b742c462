// Trigger contacts over fixed steps: which hooks each side hears, in order, as objects move, switch
// off, are destroyed or change things from inside a handler; and where the pass sits in the step.
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/UIRoot.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using eng::Vec3;
using Heard = std::vector<std::string>;

// Writes every trigger hook its object hears as "Receiver.Hook(Other)".
class Listener : public eng::Component {
    ENG_COMPONENT(Listener, eng::Component)
public:
    // Not owned, and used without a null check, so it has to be set before the first hook arrives.
    // Scene::withListener does this right after adding the component.
    Heard* heard = nullptr;
    std::function<void(Listener&, eng::Collider&)> onEnter; // runs once, in the first enter

protected:
    void onTriggerEnter(eng::Collider& other) override {
        note("Enter", other);
        // Emptying the member before the call makes the handler run once, and the callable stays
        // alive during the call whatever happens to this listener. The Enter line is written
        // first, so it precedes any effect of the handler.
        if (onEnter) std::exchange(onEnter, nullptr)(*this, other);
    }
    void onTriggerStay(eng::Collider& other) override { note("Stay", other); }
    void onTriggerExit(eng::Collider& other) override { note("Exit", other); }

private:
    void note(const char* hook, eng::Collider& other) {
        heard->push_back(object().name() + "." + hook + "(" + other.object().name() + ")");
    }
};

constexpr float kStep = 0.02f; // one frame, one fixed step

// What a timeline builds on: the engine, and the lines its listeners write.
struct Scene {
    eng::Engine& e;
    Heard& heard;

    // Spheres are solid by default and boxes are triggers, so the usual pair is one trigger and
    // one solid collider.
    eng::Collider* sphere(const char* name, Vec3 at, bool trigger = false) {
        auto* c = withListener(name, at, nullptr)->addComponent<eng::SphereCollider>();
        c->isTrigger = trigger;
        return c;
    }
    eng::Collider* box(const char* name, Vec3 at, bool trigger = true, eng::Object* parent = nullptr) {
        auto* c = withListener(name, at, parent)->addComponent<eng::BoxCollider>();
        c->isTrigger = trigger;
        return c;
    }
    eng::Object* withListener(const char* name, Vec3 at, eng::Object* parent) {
        eng::Object* o = e.createObject(name, parent);
        // Set as a world position, so a parent does not shift where the collider stands.
        o->transform().setPosition(at);
        o->addComponent<Listener>()->heard = &heard;
        return o;
    }
    eng::Object* find(const char* name) { return e.find(name); }
};

class TriggerContactTest : public quiz::test::EngineFixture {
protected:
    // The result holds references to the current engine and to heard, so it must be fetched again
    // after SetUp runs anew.
    Scene scene() { return {e(), heard}; }
    Heard heard;
};

Heard times(int n, const Heard& lines) {
    Heard out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), lines.begin(), lines.end());
    return out;
}
// Takes the left list by value and appends to it, so the shared enter, stay and exit lists stay
// unchanged when timelines are joined.
Heard operator+(Heard a, const Heard& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(TriggerContactTest, TimelinesOfContactsGiveEachSideItsHooksInOrder) {
    using Step = std::function<void(Scene&)>;
    // Each step is a change followed by one frame of kStep, so the number of steps is the number
    // of contact passes.
    struct Timeline {
        const char* name;
        std::function<void(Scene&)> build; // makes "Zone" first, then "Ball"
        std::vector<Step> steps;           // each before one fixed step
        Heard expected;
    };
    const Step nothing = [](Scene&) {};
    // The target is captured by value, because the returned step runs long after this call has
    // ended.
    auto moveBall = [](Vec3 to) { return [=](Scene& t) { t.find("Ball")->transform().setPosition(to); }; };
    auto zoneAndBall = [](Vec3 ball) {
        return [=](Scene& t) {
            t.box("Zone", Vec3(0));
            t.sphere("Ball", ball);
        };
    };
    // The step in which a contact begins gives both an Enter and a Stay. Enter goes to both sides
    // before either hears Stay.
    const Heard enter = {"Zone.Enter(Ball)", "Ball.Enter(Zone)", "Zone.Stay(Ball)", "Ball.Stay(Zone)"};
    const Heard stay = {"Zone.Stay(Ball)", "Ball.Stay(Zone)"};
    const Heard exit = {"Zone.Exit(Ball)", "Ball.Exit(Zone)"};

    // Contact along x lies between 0.9 and 1.1, so the first row gets Enter at 0.9, three more
    // steps of Stay, and Exit at 1.1. An inactive object hears no Exit, while one whose collider
    // alone is disabled does, so switching Zone off gives one line and disabling its collider
    // gives two.
    const Timeline timelines[] = {
        {"a sphere moved into a trigger box, held, moved out",
         zoneAndBall({5, 0, 0}),
         {nothing, moveBall({0.9f, 0, 0}), nothing, nothing, nothing, moveBall({1.1f, 0, 0}), nothing},
         enter + times(3, stay) + exit},
        {"two triggers: both sides told",
         [](Scene& t) {
             t.box("Zone", Vec3(0));
             // With both colliders as triggers, each side still hears a hook once per step and not
             // once per trigger.
             t.sphere("Ball", {0.5f, 0, 0}, true);
         },
         {nothing, nothing},
         enter + stay},
        {"two solid colliders: nothing",
         [](Scene& t) {
             t.box("Zone", Vec3(0), false);
             t.sphere("Ball", Vec3(0));
         },
         {nothing, nothing},
         {}},
        {"the trigger's object switched off, then on",
         zoneAndBall(Vec3(0)),
         {nothing, [](Scene& t) { t.find("Zone")->setActive(false); }, nothing,
          [](Scene& t) { t.find("Zone")->setActive(true); }},
         enter + Heard{"Ball.Exit(Zone)"} + enter},
        {"the trigger collider disabled on an active object",
         zoneAndBall(Vec3(0)),
         {nothing, [](Scene& t) { t.find("Zone")->getComponent<eng::Collider>()->setEnabled(false); },
          nothing},
         enter + exit},
        {"the trigger collider destroyed inside",
         zoneAndBall(Vec3(0)),
         {nothing, [](Scene& t) { t.e.destroy(t.find("Zone")->getComponent<eng::Collider>()); }, nothing,
          nothing},
         enter + stay}, // the destroy takes effect at the end of its frame: no exit after it
        {"the other object destroyed inside",
         zoneAndBall(Vec3(0)),
         {nothing, [](Scene& t) { t.e.destroy(t.find("Ball")); }, nothing, nothing},
         enter + stay},
        {"a trigger under a UI root",
         [](Scene& t) {
             eng::Object* root = t.e.createObject("UI Root");
             root->addComponent<ui::UIRoot>();
             // The zone sits two levels below the UI root, so the exclusion has to look past the
             // direct parent.
             t.box("Zone", Vec3(0), true, t.e.createObject("Panel", root));
             t.sphere("Ball", Vec3(0));
         },
         {nothing, nothing},
         {}},
        {"a trigger taken out from under a UI root",
         [](Scene& t) {
             eng::Object* root = t.e.createObject("UI Root");
             root->addComponent<ui::UIRoot>();
             // Under the UI root the first step gives nothing. After the move to the root with its
             // world position kept, the second step reports a fresh contact.
             t.box("Zone", Vec3(0), true, root);
             t.sphere("Ball", Vec3(0));
         },
         {nothing, [](Scene& t) { t.find("Zone")->setParent(nullptr, true); }},
         enter},
        {"a handler that destroys the other object",
         [](Scene& t) {
             // The ball is destroyed from inside Zone's Enter but lives until the end of the
             // frame, so it still hears its own Enter and both sides hear Stay.
             t.box("Zone", Vec3(0))->object().getComponent<Listener>()->onEnter =
                 [](Listener& l, eng::Collider& other) { l.engine().destroy(&other.object()); };
             t.sphere("Ball", Vec3(0));
         },
         {nothing, nothing},
         enter}, // the ball goes at the end of the frame, its pair with no exit
        {"a handler that deactivates its own object",
         [](Scene& t) {
             // Zone switches itself off in its Enter and hears nothing more. Ball still gets its
             // Enter and Stay, and an Exit in the next step.
             t.box("Zone", Vec3(0))->object().getComponent<Listener>()->onEnter =
                 [](Listener& l, eng::Collider&) { l.object().setActive(false); };
             t.sphere("Ball", Vec3(0));
         },
         {nothing, nothing},
         {"Zone.Enter(Ball)", "Ball.Enter(Zone)", "Ball.Stay(Zone)", "Ball.Exit(Zone)"}},
        {"a handler that moves the other object out: seen next step",
         [](Scene& t) {
             t.box("Zone", Vec3(0))->object().getComponent<Listener>()->onEnter = [](Listener&,
                                                                                     eng::Collider& other) {
                 // The overlap of this step is already settled when the handler runs, so Stay
                 // still follows. Exit comes in the next step, which sees the new position.
                 other.transform().setPosition({9, 0, 0});
             };
             t.sphere("Ball", Vec3(0));
         },
         {nothing, nothing},
         enter + exit},
    };
    for (const Timeline& t : timelines) {
        // Starts each timeline from a new set-up, so find("Zone") and find("Ball") cannot pick up
        // objects left by the one before.
        SetUp();
        heard.clear();
        // Fetched after SetUp, since it refers to the engine that is in use from then on.
        Scene sc = scene();
        t.build(sc);
        frame(0); // the objects' first frame: start, no fixed step
        heard.clear();
        for (const Step& s : t.steps) {
            s(sc);
            frame(kStep);
        }
        EXPECT_EQ(heard, t.expected) << t.name;
    }
}

TEST_F(TriggerContactTest, HooksComeOnlyInFramesThatRunAFixedStep) {
    Scene sc = scene();
    sc.box("Zone", Vec3(0));
    sc.sphere("Ball", Vec3(0));
    // Uses up the Enter of the pair, so the frames below can produce nothing but Stay.
    frame(kStep);
    for (int i = 0; i < 12; ++i) {
        const double fixedBefore = e().clock().fixedTime;
        heard.clear();
        frame(1.0f / 60);
        // Adding 0.5 before the cast rounds to the nearest step, because a quotient such as 0.9999
        // would otherwise be cut to 0. A frame of 1/60 s is shorter than a step of 0.02 s, so some
        // frames run none.
        const int steps = static_cast<int>((e().clock().fixedTime - fixedBefore) / kStep + 0.5);
        EXPECT_EQ(heard.size(), 2u * steps) << "frame " << i; // a stay to each side per step
    }
    // At scale zero the fixed clock stands still, so the pair stays in contact but no hook comes.
    e().clock().timeScale = 0;
    heard.clear();
    for (int i = 0; i < 10; ++i) frame(1.0f / 60);
    EXPECT_TRUE(heard.empty());
}

// Records where its object stands in the fixed-update hook and in the first trigger enter.
class PositionProbe : public eng::Component {
    ENG_COMPONENT(PositionProbe, eng::Component)
public:
    std::vector<float> fixedX;
    float enterX = 0;
    // The number of fixed updates seen so far. A value of 3 means that the contact was reported
    // within the third step, after its fixedUpdate.
    size_t enterStep = 0;

protected:
    void fixedUpdate() override { fixedX.push_back(transform().position().x); }
    void onTriggerEnter(eng::Collider&) override {
        enterX = transform().position().x;
        enterStep = fixedX.size();
    }
};

TEST_F(TriggerContactTest, FixedUpdateSeesThePositionBeforeTheBodyMovesAndContactsAfter) {
    e().createObject("Zone")->addComponent<eng::BoxCollider>()->isTrigger = true;
    eng::Object* ball = e().createObject("Ball");
    ball->transform().setPosition({-1.5f, 0, 0});
    ball->addComponent<eng::SphereCollider>();
    auto* body = ball->addComponent<eng::RigidBody>();
    // With gravity off the body moves along x alone, so the positions below follow from the
    // velocity.
    body->useGravity = false;
    auto* probe = ball->addComponent<PositionProbe>();
    frame(0.0f);                   // awake and start, no step
    body->setVelocity({10, 0, 0}); // 0.2 a step: touching the zone after the third
    for (int i = 0; i < 4; ++i) frame(kStep);
    // Checked with an assert, because fixedX[2] below needs at least three entries.
    ASSERT_EQ(probe->enterStep, 3u);
    // fixedUpdate sees -1.5, -1.3 and -1.1 in the first three steps. In the third the body then
    // moves on to -0.9, where the contact is found, so the Enter hook reads -0.9.
    EXPECT_NEAR(probe->fixedX[2], -1.1f, 1e-5f);
    EXPECT_NEAR(probe->enterX, -0.9f, 1e-5f);
}

} // namespace
