// The action demonstration: its three chained stages, their timing, their log lines and where they
// leave the two objects.
#include "actions/CocosAction.h"
#include "actions/CocosActionExampleScript.h"
#include "engine/scene/RequiredFields.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

class CocosActionExampleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        target1 = e().createObject("Target1");
        target2 = e().createObject("Target2");
        target1->transform().setPosition(start1);
        target2->transform().setPosition({3, -2, 0});
        script = e().createObject("Demo")->addComponent<CocosActionExampleScript>();
        script->actionTarget1 = target1;
        script->actionTarget2 = target2;
    }
    // Runs until a log line holds the text; the game time then, or -1.
    double timeOf(const std::string& text) {
        const bool seen = e().runUntil([&] { return e().log().contains(text); }, 60 * 120);
        return seen ? e().clock().time : -1;
    }
    // The index of the first log line holding the text, or -1.
    long lineOf(const std::string& text) const {
        const auto lines = engine->log().lines();
        auto at = std::find_if(lines.begin(), lines.end(),
                               [&](const auto& l) { return l.find(text) != std::string::npos; });
        return at == lines.end() ? -1 : at - lines.begin();
    }
    std::vector<std::string> tweenLines() const {
        std::vector<std::string> out;
        for (const auto& l : engine->log().lines())
            if (l.rfind("updateTweenAction value = ", 0) == 0) out.push_back(l);
        return out;
    }
    static void expectAt(const eng::Object* o, eng::Vec3 where) {
        EXPECT_NEAR(glm::distance(o->transform().position(), where), 0, 1e-3) << o->name();
    }

    const eng::Vec3 start1{2, 1, 0};
    eng::Object* target1 = nullptr;
    eng::Object* target2 = nullptr;
    CocosActionExampleScript* script = nullptr;
};

TEST_F(CocosActionExampleTest, ItsTargetsAreRequired) {
    EXPECT_TRUE(eng::RequiredFields::missing(*script).empty());
    script->actionTarget2 = nullptr;
    EXPECT_EQ(eng::RequiredFields::missing(*script).size(), 1u);
}

TEST_F(CocosActionExampleTest, TheThreeStagesFollowEachOtherWithTheirLogLines) {
    // Stage 1: nine steps on the second target, 12 s in all.
    const double first = timeOf("this is callback 1");
    EXPECT_NEAR(first, 12, 0.1);
    expectAt(target1, start1 + eng::Vec3(-10, 0, 0));
    expectAt(target2, {5, 0, 0}); // the last hop ends at (5, 0, 0) in world space
    // The tween of stage 2 is run from the callback and takes its first step in the same pass.
    EXPECT_EQ(tweenLines(), std::vector<std::string>{"updateTweenAction value = 0"});

    // Stage 2: a 1 s tween, then a 3 s path.
    const double second = timeOf("this is callback 2");
    EXPECT_NEAR(second - first, 4, 0.1);
    expectAt(target2, {15, 0, 5});
    const std::vector<std::string> tweens = tweenLines();
    ASSERT_GE(tweens.size(), 50u);
    EXPECT_EQ(tweens.front(), "updateTweenAction value = 0");
    EXPECT_EQ(tweens.back(), "updateTweenAction value = 1");
    EXPECT_LT(lineOf("this is callback 1"), lineOf("updateTweenAction value = 0"));
    EXPECT_LT(lineOf("updateTweenAction value = 1"), lineOf("this is callback 2"));

    // Stage 3: three 5 s swings and three 1 s hops on the first target; the second turns for good.
    e().runFor(17.5f);
    EXPECT_EQ(CocosAction::NumberOfRunningActions(target1), 1);
    e().runFor(1.0f);
    EXPECT_EQ(CocosAction::NumberOfRunningActions(target1), 0);
    expectAt(target1, start1 + eng::Vec3(-10, 10, 0));
    e().runFor(30.0f);
    EXPECT_EQ(CocosAction::NumberOfRunningActions(target2), 1);
    EXPECT_EQ(tweenLines().size(), tweens.size()) << "the tween ran once";
}

TEST_F(CocosActionExampleTest, AMissingTargetLeavesTheOtherStagesAlone) {
    script->actionTarget1 = nullptr;
    EXPECT_NEAR(timeOf("this is callback 2"), 16, 0.2);
    EXPECT_EQ(CocosAction::NumberOfRunningActions(target1), 0);
    expectAt(target1, start1);
}

} // namespace
} // namespace quiz::test
