// Tutorial guides through the overlays' sub-builder: the answers that come at once, the timed show
// (fade in, press ignored before 2 s, fade out, done flag, one callback) and the checks that mark
// guides done from the account.
#include "gameplay/GuidesInfo.h"

#include "core/GameSystem.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/RequiredFields.h"
#include "engine/ui/Builder.h"
#include "scenes/GuidesInfoBuilder.h"
#include "tests/support/AnswerRecorder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiPointer.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using Type = GuidesInfo::GuidesType;

// Every test gets an engine from the base class and a recorder that notes the callbacks it hears.
// No screen is built in SetUp: a test first writes the done flags or account values it needs,
// because the component reads the account when it starts.
class GuidesInfoTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        recorder = AnswerRecorder::create(e());
    }

    // A bare screen: a UI root and, when asked, the guides with one overlay per listed type.
    void buildScreen(bool withGuides, const std::vector<Type>& types) {
        // The root and the guides are created in one batch and then get one frame, so the
        // component's start, with its account checks, has run by the time this returns.
        e().beginBatch();
        root = ui::Builder::root(e());
        // Without guides the member stays null, and overlays() must not be called then.
        if (withGuides) guides = GuidesInfoBuilder::build(*root, types);
        e().endBatch();
        frame();
    }
    // A guide counts as done only when its record holds 1; a key that was not written reads as 0.
    bool done(Type type) { return e().prefs().getInt(GuidesInfo::RecordKey(type), 0) == 1; }
    void markDone(Type type) { e().prefs().setInt(GuidesInfo::RecordKey(type), 1); }
    // One type may have several overlays, so this collects all of them in the order of the
    // component's list.
    std::vector<ui::Widget*> overlays(Type type) {
        std::vector<ui::Widget*> out;
        for (const GuidesInfo::Guides& g : guides->guides)
            if (g.type == type) out.push_back(g.rootWidget.get());
        return out;
    }
    void tapScreen() {
        UiPointer pointer(e());
        pointer.tap(eng::Vec2(360, 640));
    }

    // These three point at objects of the current engine. A test that replaces the engine has to
    // set again those it goes on using.
    AnswerRecorder* recorder = nullptr;
    ui::UIRoot* root = nullptr;
    GuidesInfo* guides = nullptr;
};

TEST_F(GuidesInfoTest, BuiltOverlaysLeaveNoRequiredFieldUnset) {
    buildScreen(true, {GuidesInfo::PlayStart, GuidesInfo::StageStart, GuidesInfo::SylaPlay});
    // Comparing with an empty list rather than testing for emptiness makes a failure print which
    // fields were left unset.
    EXPECT_EQ(eng::RequiredFields::missing(*guides), std::vector<std::string>{});
    // The static calls name no component, so the instance has to be the one just built.
    EXPECT_EQ(GuidesInfo::instance.get(), guides);
    for (const GuidesInfo::Guides& g : guides->guides) EXPECT_FALSE(g.rootWidget->object().activeSelf());
}

// Starts and ends that answer (or stay silent) at once.
TEST_F(GuidesInfoTest, ImmediateAnswers) {
    enum class Op { Start, End };
    // Each row is one call on a new engine. The returns column matters for starts only; EndGuide
    // gives no result, so its rows keep false.
    struct Case {
        const char* name;
        bool withGuides;
        bool doneBefore;
        Type type;
        Op op;
        bool startsOtherFirst; // a showing guide with a listener is running when the op comes
        bool returns;
        int callbacks;
        bool doneAfter;
    };
    // A false return with one callback means that nothing will show but the listener has already
    // been answered, so a screen waiting for the guide goes on. Such an answer does not mark the
    // guide done: the rows without a component or an overlay end with the flag still clear.
    const Case cases[] = {
        {"no component: start answers", false, false, GuidesInfo::PlayStart, Op::Start, false, false, 1,
         false},
        {"no component: end is silent", false, false, GuidesInfo::PlayStart, Op::End, false, false, 0, false},
        {"done guide answers and stays hidden", true, true, GuidesInfo::PlayStart, Op::Start, false, false, 1,
         true},
        {"guide without overlay answers, not done", true, false, GuidesInfo::StageResult, Op::Start, false,
         false, 1, false},
        {"end of a guide neither showing nor done is silent", true, false, GuidesInfo::StageStart, Op::End,
         true, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old engine is destroyed first; assigning over it would construct the new one while
        // the old one still lives.
        engine.reset();
        engine = std::make_unique<eng::Engine>(headlessConfig());
        recorder = AnswerRecorder::create(e());
        guides = nullptr;
        // The flag has to be written after the engine is replaced and before the guide is asked
        // for.
        if (c.doneBefore) markDone(c.type);
        buildScreen(c.withGuides, {GuidesInfo::PlayStart, GuidesInfo::StageStart});
        if (c.startsOtherFirst) {
            // PlayStart is left running with a listener, so the later end of StageStart must
            // neither answer that listener nor mark StageStart done.
            ASSERT_TRUE(GuidesInfo::StartGuide(GuidesInfo::PlayStart, &recorder->object(), "onAnswer"));
        }

        bool returned = false;
        if (c.op == Op::Start)
            returned = GuidesInfo::StartGuide(c.type, &recorder->object(), "onAnswer");
        else
            GuidesInfo::EndGuide(c.type);
        EXPECT_EQ(returned, c.returns);
        EXPECT_EQ(recorder->count("onAnswer"), c.callbacks) << "at once";
        // One more second catches an answer that was delayed instead of left out.
        e().runFor(1);
        EXPECT_EQ(recorder->count("onAnswer"), c.callbacks) << "and nothing later";
        EXPECT_EQ(done(c.type), c.doneAfter);
        EXPECT_FALSE(GuidesInfo::IsGuideShowing(c.type));
        // The rows without a component have no overlays to look at.
        if (guides) {
            for (ui::Widget* w : overlays(c.type)) EXPECT_FALSE(w->object().activeSelf());
        }
    }
}

TEST_F(GuidesInfoTest, ShowsFadesInIgnoresEarlyPressAndEndsOnceOnPressAfterTwoSeconds) {
    // PlayStart is listed twice to show that both overlays move together yet give a single answer.
    buildScreen(true, {GuidesInfo::PlayStart, GuidesInfo::PlayStart, GuidesInfo::StageStart});
    const std::vector<ui::Widget*> shown = overlays(GuidesInfo::PlayStart);
    ASSERT_EQ(shown.size(), 2u);

    ASSERT_TRUE(GuidesInfo::StartGuide(GuidesInfo::PlayStart, &recorder->object(), "onAnswer"));
    for (ui::Widget* w : shown) {
        EXPECT_TRUE(w->object().activeSelf());
        // The overlay is already active but still transparent, since no frame has run after the
        // start.
        EXPECT_EQ(w->alpha(), 0);
    }
    EXPECT_TRUE(GuidesInfo::IsGuideShowing(GuidesInfo::PlayStart));
    EXPECT_FALSE(GuidesInfo::IsGuideShowing(GuidesInfo::StageStart));
    EXPECT_TRUE(GuidesInfo::IsAnyGuideShowing());
    ASSERT_TRUE(guides->playTimeLabel);
    EXPECT_EQ(guides->playTimeLabel->text(), GameSystem::Sys()->getText("TEXT_GUIDES_PLAY_TIME"));

    // The bounds around one half are wide, so the test fixes the rough pace of the fade and not
    // its exact curve. At 0.45 s in total it must be complete.
    e().runFor(0.2f);
    EXPECT_GT(shown[0]->alpha(), 0.3f);
    EXPECT_LT(shown[0]->alpha(), 0.7f);
    e().runFor(0.25f);
    EXPECT_FLOAT_EQ(shown[0]->alpha(), 1);

    // 0.45 s have passed, so about 1.43 s more lead to one frame of 1/60 s before 1.9 s.
    e().runFor(1.9f - 0.45f - 1.0f / 60);
    tapScreen(); // at about 1.9 s
    // This carries the clock to about 2.4 s. A press that was remembered rather than dropped would
    // have started the fade out by now.
    e().runFor(0.5f);
    EXPECT_EQ(recorder->count("onAnswer"), 0);
    EXPECT_TRUE(shown[0]->object().activeSelf());
    EXPECT_FLOAT_EQ(shown[0]->alpha(), 1);
    EXPECT_FALSE(done(GuidesInfo::PlayStart));

    tapScreen(); // past 2 s
    e().runFor(0.2f);
    // During the fade out the overlay stays active; hiding it, like the answer, waits for the end
    // of the fade.
    EXPECT_LT(shown[0]->alpha(), 0.8f);
    EXPECT_TRUE(shown[0]->object().activeSelf());
    EXPECT_EQ(recorder->count("onAnswer"), 0) << "the answer comes after the fade";
    e().runFor(0.3f);
    for (ui::Widget* w : shown) EXPECT_FALSE(w->object().activeSelf());
    // The whole list is compared, so a second answer or a call of another method would fail too.
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"onAnswer"}) << "one answer for two overlays";
    EXPECT_TRUE(done(GuidesInfo::PlayStart));
    EXPECT_FALSE(GuidesInfo::IsAnyGuideShowing());

    tapScreen();
    e().runFor(1);
    EXPECT_EQ(recorder->count("onAnswer"), 1) << "no longer counting";
}

TEST_F(GuidesInfoTest, AScreenEndsItsGuideWithTheCallbackOfTheLatestStart) {
    buildScreen(true, {GuidesInfo::StageStart, GuidesInfo::PlayStart});
    // Both guides show at once but share one callback. The second start replaces onAnswer with
    // onLanguage, so ending the first guide answers with onLanguage.
    GuidesInfo::StartGuide(GuidesInfo::StageStart, &recorder->object(), "onAnswer");
    GuidesInfo::StartGuide(GuidesInfo::PlayStart, &recorder->object(), "onLanguage");
    // Ending a guide from code needs no press and no wait of two seconds.
    GuidesInfo::EndGuide(GuidesInfo::StageStart);
    e().runFor(0.5f);
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"onLanguage"});
    EXPECT_TRUE(done(GuidesInfo::StageStart));
    EXPECT_FALSE(done(GuidesInfo::PlayStart));
    EXPECT_TRUE(GuidesInfo::IsGuideShowing(GuidesInfo::PlayStart));
}

// What the start of the component marks done from the account, before any guide shows.
TEST_F(GuidesInfoTest, AccountChecksMarkGuidesDone) {
    const std::vector<Type> stageGuides{
        GuidesInfo::StageStart,  GuidesInfo::StageParent, GuidesInfo::StageChild, GuidesInfo::StageItem,
        GuidesInfo::StageResult, GuidesInfo::PlayStart,   GuidesInfo::BackMain,   GuidesInfo::MainButtons};
    const std::vector<Type> heroineGuides{GuidesInfo::SylaMain, GuidesInfo::SylaPlay};
    // A new account has progress 0, experience 0, rank 1 and level 1. Each later row changes one
    // of these, so each condition is shown to be enough by itself.
    struct Case {
        const char* name;
        int stageProgress;
        std::int64_t sylaExp;
        int sylaRank, sylaLevel;
        std::vector<Type> expected;
    };
    const Case cases[] = {
        {"fresh account", 0, 0, 1, 1, {}},
        {"cleared stages", 3, 0, 1, 1, stageGuides},
        {"heroine experience", 0, 1, 1, 1, heroineGuides},
        {"heroine rank", 0, 0, 2, 1, heroineGuides},
        {"heroine level", 0, 0, 1, 2, heroineGuides},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.reset();
        engine = std::make_unique<eng::Engine>(headlessConfig());
        GameSystem& sys = *GameSystem::Sys();
        // The values must be in place before buildScreen, whose frame runs the checks.
        sys.gameStageProgressIndex = c.stageProgress;
        sys.gameSylaExp = c.sylaExp;
        sys.gameSylaRank = c.sylaRank;
        sys.gameSylaLevel = c.sylaLevel;
        buildScreen(true, {GuidesInfo::PlayStart});
        // Going through every type also catches a guide marked done that should not be.
        for (int t = 0; t < GuidesInfo::GUIDE_COUNT; ++t) {
            const Type type = static_cast<Type>(t);
            EXPECT_EQ(done(type), std::ranges::count(c.expected, type) == 1) << GuidesInfo::TypeName(type);
        }
    }
}

TEST_F(GuidesInfoTest, StageTriggerFromAScreenRunsOncePerComponent) {
    buildScreen(true, {GuidesInfo::PlayStart});
    // The screen was built with progress 0, so the start marked nothing and did not use up the one
    // run.
    GameSystem::Sys()->gameStageProgressIndex = 4; // the answer came after the start
    GuidesInfo::CheckStageTrigger();
    EXPECT_TRUE(done(GuidesInfo::StageStart));
    EXPECT_TRUE(done(GuidesInfo::MainButtons));
    EXPECT_FALSE(done(GuidesInfo::SylaMain));

    GuidesInfo::ResetGuides();
    EXPECT_FALSE(done(GuidesInfo::StageStart));
    // Progress is still 4, yet the cleared records stay cleared, because the component has already
    // made this check.
    GuidesInfo::CheckStageTrigger();
    EXPECT_FALSE(done(GuidesInfo::StageStart));
}

} // namespace
} // namespace quiz::test
