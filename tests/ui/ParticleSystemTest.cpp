// Particle systems as a timing model: how long a play lasts in scaled frame time, what restarts and
// ends it, what the object's activation does to it, and that a copy keeps the template's settings.
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::ParticleSystem;

// Frames of 1/8 s: sums of them are exact, so "exactly duration + lifetime" is a frame count.
constexpr float kDt = 0.125f;

class ParticleSystemTest : public EngineFixture {
protected:
    // A one-shot of 0.5 s emission and 0.25 s lifetime: 6 frames long.
    ParticleSystem* system(bool loop = false, bool playOnAwake = false) {
        e().beginBatch();
        auto* ps = e().createObject("Sparks")->addComponent<ParticleSystem>();
        ps->duration = 0.5f;
        ps->startLifetime = 0.25f;
        ps->loop = loop;
        ps->playOnAwake = playOnAwake;
        e().endBatch();
        return ps;
    }
    // Frames stepped while the system plays, up to a limit.
    int framesPlaying(const ParticleSystem& ps, int limit = 100) {
        int n = 0;
        while (ps.isPlaying() && n < limit) {
            frame(kDt);
            ++n;
        }
        return n;
    }
};

TEST_F(ParticleSystemTest, PlayLastsExactlyDurationPlusLifetimeAndFades) {
    ParticleSystem* ps = system();
    frame(kDt);
    EXPECT_FALSE(ps->isPlaying()); // not on awake
    ps->play();
    frames(3, kDt);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->markerAlpha(), 0.5f);
    frames(2, kDt);
    EXPECT_TRUE(ps->isPlaying());
    frame(kDt);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->markerAlpha(), 0);
}

TEST_F(ParticleSystemTest, PlayWhilePlayingRestartsFromTheBeginning) {
    ParticleSystem* ps = system();
    ps->play();
    frames(4, kDt);
    ps->play();
    EXPECT_FLOAT_EQ(ps->time(), 0);
    EXPECT_EQ(framesPlaying(*ps), 6);
}

TEST_F(ParticleSystemTest, LoopingSystemPlaysUntilStopped) {
    ParticleSystem* ps = system(/*loop=*/true);
    ps->play();
    frames(40, kDt); // many rounds
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->markerAlpha(), 0);
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    frame(kDt);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ClearEndsThePlayAndPlayStartsAfresh) {
    ParticleSystem* ps = system();
    ps->play();
    frames(3, kDt);
    ps->clear();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->time(), 0);
    ps->play();
    EXPECT_EQ(framesPlaying(*ps), 6);
}

TEST_F(ParticleSystemTest, RunsOnScaledTime) {
    ParticleSystem* ps = system();
    ps->play();
    eng::Time::setTimeScale(0);
    frames(50, kDt);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->time(), 0);
    eng::Time::setTimeScale(2);
    EXPECT_EQ(framesPlaying(*ps), 3);
}

// Plays a system from its update once, in the frame after it starts, as game code does.
class Player : public eng::Component {
    ENG_COMPONENT(Player, eng::Component)
public:
    eng::Ref<ParticleSystem> target;
    bool done = false;

protected:
    void update() override {
        if (done || !target) return;
        target->play();
        done = true;
    }
};

// Whether the player's update runs before or after the system's, the play lasts the same.
TEST_F(ParticleSystemTest, PlayStartedDuringAFrameLastsTheSameInEitherUpdateOrder) {
    for (const bool playerFirst : {true, false}) {
        SCOPED_TRACE(playerFirst ? "player updated first" : "system updated first");
        e().beginBatch();
        eng::Object* holder = playerFirst ? e().createObject("Player") : nullptr;
        ParticleSystem* ps = system();
        if (!holder) holder = e().createObject("Player");
        holder->addComponent<Player>()->target = ps;
        e().endBatch();
        while (!ps->isPlaying()) frame(kDt);
        EXPECT_EQ(framesPlaying(*ps), 6);
        e().destroy(holder);
        e().destroy(&ps->object());
        frame(kDt);
    }
}

TEST_F(ParticleSystemTest, ActivationFollowsPlayOnAwake) {
    struct Case {
        bool playOnAwake;
        bool loop;
        bool playingAtStart;
        bool playingAfterReactivation;
    };
    const Case cases[] = {
        {true, false, true, true},
        {true, true, true, true},
        {false, false, false, false},
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "playOnAwake " << c.playOnAwake << ", loop " << c.loop);
        ParticleSystem* ps = system(c.loop, c.playOnAwake);
        EXPECT_EQ(ps->isPlaying(), c.playingAtStart);
        ps->play();
        frame(kDt);
        ps->object().setActive(false);
        EXPECT_FALSE(ps->isPlaying());
        frames(10, kDt);
        ps->object().setActive(true);
        EXPECT_EQ(ps->isPlaying(), c.playingAfterReactivation);
        if (c.playingAfterReactivation) {
            EXPECT_FLOAT_EQ(ps->time(), 0);
        }
        e().destroy(&ps->object());
        frame(kDt);
    }
}

TEST_F(ParticleSystemTest, DeactivatingAParentStopsIt) {
    e().beginBatch();
    eng::Object* parent = e().createObject("Effects");
    auto* ps = e().createObject("Sparks", parent)->addComponent<ParticleSystem>();
    ps->playOnAwake = false;
    e().endBatch();
    ps->play();
    parent->setActive(false);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, InstantiateCopiesTheSettings) {
    ParticleSystem* original = system(/*loop=*/true, /*playOnAwake=*/false);
    original->material().color = {1, 0.5f, 0, 1};
    eng::Object* copy = e().instantiate(&original->object());
    ASSERT_NE(copy, nullptr);
    auto* ps = copy->getComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_FLOAT_EQ(ps->duration, 0.5f);
    EXPECT_FLOAT_EQ(ps->startLifetime, 0.25f);
    EXPECT_TRUE(ps->loop);
    EXPECT_FALSE(ps->playOnAwake);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->material().color.g, 0.5f);

    original->playOnAwake = true;
    auto* played = e().instantiate(&original->object())->getComponent<ParticleSystem>();
    EXPECT_TRUE(played->isPlaying());
}

} // namespace
} // namespace quiz::test
