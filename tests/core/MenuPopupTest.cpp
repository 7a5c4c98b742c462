// The popup and the connecting mask, through the real template in a scene: what each button and the
// back key answer, when the answer arrives, what a close during an animation does, and what the mask
// shows and when it replies.
#include "core/MenuPopup.h"

#include "core/GameSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/RequiredFields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "tests/core/CoreScene.h"
#include "tests/support/UiPointer.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// The number of captions picks the layout: one gives the OK button, two give Yes and No. OK and
// Yes both answer 0, No answers 1.
const std::vector<std::string> kOk{"OK"};
const std::vector<std::string> kYesNo{"Yes", "No"};

// The close: 0.4 s scale and 0.1 s wait; the actions' own frames add a few more.
constexpr float kClose = 0.5f;
// Length of the opening animation. A request to close made during it has to wait for its end, so
// such an answer takes at least 0.4 + 0.5 = 0.9 s.
constexpr float kOpen = 0.4f;
// Four frames of 1/60 s, about 0.067 s, as the upper tolerance: a plain close has to answer
// between 0.5 and about 0.567 s.
constexpr float kSlack = 4 * (1.0f / 60.0f);

class MenuPopupTest : public CoreScene {
protected:
    void SetUp() override {
        start();
        // Made from the running engine, so start() has to come first.
        pointer = std::make_unique<UiPointer>(e());
    }
    void TearDown() override {
        // The pointer was built on the engine and has to go before the base class tears the scene
        // down.
        pointer.reset();
        CoreScene::TearDown();
    }

    MenuPopup& popup() {
        // Looked up at every call because the popup belongs to its scene: after a scene change
        // this returns the new one.
        MenuPopup* p = MenuPopup::Menu();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    void open(const std::vector<std::string>& buttons) {
        // The answer is delivered by name: the popup calls "onAnswer" on the listener object, and
        // replies() collects the numbers in the order they arrive.
        popup().open("Message", buttons, listener(), "onAnswer");
    }
    // Opens and waits until the window has opened.
    void openFully(const std::vector<std::string>& buttons) {
        open(buttons);
        // At 60 frames a second this is 0.5 s, past the 0.4 s of the opening. Taps and the back
        // key are tried after that, since the window ignores the back key while it opens.
        frames(30);
    }
    bool answered() { return !replies().answers.empty(); }
    void backKey() {
        e().input().pressEscape();
        // The key press is input for the coming frame, so one frame has to run before the popup
        // can see it.
        frame();
    }

    std::unique_ptr<UiPointer> pointer;
};

TEST_F(MenuPopupTest, TemplateSetsEveryRequiredFieldAndStartsInactiveUnderTheUiRoot) {
    MenuPopup& p = popup();
    // Compared with an empty list instead of testing for emptiness, so that a failure prints the
    // names of the fields left unset.
    EXPECT_EQ(eng::RequiredFields::missing(e()), std::vector<std::string>{});
    EXPECT_FALSE(p.object().activeSelf());
    EXPECT_EQ(p.object().parent(), &ui::UIRoot::first()->object());
    EXPECT_EQ(MenuPopup::Menu(), &p); // once per scene
    EXPECT_FALSE(p.isOpening());
}

TEST_F(MenuPopupTest, EachButtonSendsItsAnswerAfterTheWindowHasClosed) {
    struct Case {
        std::vector<std::string> buttons;
        const char* tapped;
        int answer;
    };
    const Case cases[] = {{kOk, "OK", 0}, {kYesNo, "Yes", 0}, {kYesNo, "No", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        // The same listener collects across the cases, so an old answer would satisfy answered()
        // at once.
        replies().answers.clear();
        openFully(c.buttons);
        MenuPopup& p = popup();
        // Despite its name, isOpening() is true while the window stands open, not just during the
        // opening animation. It turns false when the close has finished.
        ASSERT_TRUE(p.isOpening());
        EXPECT_EQ(p.messageLabelM->text(), "Message");
        EXPECT_EQ(p.btnOKObjM->activeSelf(), c.buttons.size() == 1);
        EXPECT_EQ(p.btnYesObjM->activeSelf(), c.buttons.size() == 2);
        EXPECT_EQ(p.btnNoObjM->activeSelf(), c.buttons.size() == 2);
        if (c.buttons.size() == 2) {
            EXPECT_EQ(p.btnYesLabelM->text(), "Yes");
            EXPECT_EQ(p.btnNoLabelM->text(), "No");
        } else {
            EXPECT_EQ(p.btnOKLabelM->text(), "OK");
        }
        eng::Object* button = std::string(c.tapped) == "OK"    ? p.btnOKObjM.get()
                              : std::string(c.tapped) == "Yes" ? p.btnYesObjM.get()
                                                               : p.btnNoObjM.get();
        pointer->tap(*button);
        EXPECT_FALSE(answered()); // only once the window has closed
        ASSERT_GT(secondsUntil([&] { return answered(); }), 0);
        EXPECT_EQ(replies().answers, std::vector<int>{c.answer});
        // Checked in the frame in which the answer arrived: by then the popup is already inactive,
        // so a listener may open the next one from its answer.
        EXPECT_FALSE(p.object().activeSelf());
        EXPECT_FALSE(p.isOpening());
    }
}

TEST_F(MenuPopupTest, ASecondPressDuringTheCloseIsIgnoredAndTheAnswerComesOnceAfterTheClose) {
    openFully(kYesNo);
    MenuPopup& p = popup();
    pointer->tap(*p.btnNoObjM);
    // This tap lands while the first one is closing the window. Had it counted, the answer would
    // be 0, or there would be two answers; the expected list is a single 1.
    pointer->tap(*p.btnYesObjM);
    const float waited = secondsUntil([&] { return answered(); }) + 2 * kFrame; // the second tap's frames
    EXPECT_GE(waited, kClose);
    EXPECT_LE(waited, kClose + kSlack);
    // Runs on well past the close to catch a late second answer.
    frames(60);
    EXPECT_EQ(replies().answers, std::vector<int>{1});
}

TEST_F(MenuPopupTest, CloseDuringTheOpeningAnswersRightAfterTheWindowHasOpened) {
    struct Case {
        std::vector<std::string> buttons;
        int answer;
    };
    for (const Case& c : {Case{kYesNo, 1}, Case{kOk, 0}}) {
        SCOPED_TRACE(c.buttons.size());
        replies().answers.clear();
        open(c.buttons);
        frame();
        // close() without a tap answers as the back key does by default: 1 with two buttons, 0
        // with one. Called one frame into the opening, it is remembered and carried out once the
        // window is open.
        popup().close();
        // Adds the frame that ran between open() and close(), so the time counts from open().
        const float waited = secondsUntil([&] { return answered(); }) + kFrame;
        EXPECT_GE(waited, kOpen + kClose);
        EXPECT_LE(waited, kOpen + kClose + kSlack);
        EXPECT_EQ(replies().answers, std::vector<int>{c.answer});
    }
}

TEST_F(MenuPopupTest, CloseDuringTheClosingDoesNotAnswerTheNextPopup) {
    openFully(kYesNo);
    pointer->tap(*popup().btnYesObjM);
    // On its own, close() would answer 1 for Yes and No. The answer stays 0 because the close
    // already started by the Yes tap covers this request too.
    popup().close(); // while closing: the close under way answers it
    ASSERT_GT(secondsUntil([&] { return answered(); }), 0);
    EXPECT_EQ(replies().answers, std::vector<int>{0});

    openFully(kYesNo);
    // A request left over from the first popup would close this one within these frames and add a
    // 1 to the list.
    frames(120);
    EXPECT_TRUE(popup().isOpening());
    EXPECT_EQ(replies().answers, std::vector<int>{0});
}

TEST_F(MenuPopupTest, APopupOpenedWhileTheLastOneClosesIsNotClosedByThatClose) {
    openFully(kYesNo);
    pointer->tap(*popup().btnNoObjM);
    open(kOk); // the closing popup answers first
    // No frame has run since open(), so the pending 1 was sent from inside that call, without
    // waiting for the rest of the closing animation.
    EXPECT_EQ(replies().answers, std::vector<int>{1});
    // Much longer than the 0.5 s the old close had left at most, so its remaining steps would show
    // if they were still running.
    frames(120);
    EXPECT_TRUE(popup().isOpening());
    EXPECT_EQ(replies().answers, std::vector<int>{1});
    pointer->tap(*popup().btnOKObjM);
    ASSERT_GT(secondsUntil([&] { return replies().answers.size() == 2; }), 0);
    EXPECT_EQ(replies().answers, (std::vector<int>{1, 0}));
}

TEST_F(MenuPopupTest, ACloseAskedOfAPopupStillOpeningDoesNotCloseTheNextOne) {
    open(kYesNo);
    frame();
    popup().close();
    // Unlike a popup already closing, one replaced while still opening sends no answer at all: its
    // remembered close is dropped together with it.
    open(kOk); // replaces it before it has opened
    frames(120);
    EXPECT_TRUE(popup().isOpening());
    EXPECT_FALSE(answered());
}

TEST_F(MenuPopupTest, BackKeyAnswersNoWhenShownElseOkUnlessThePopupSaysOtherwise) {
    struct Case {
        const char* name;
        std::vector<std::string> buttons;
        // The setting lasts for one popup: after the case that answers 0, the same two buttons
        // answer 1 again. In the last case the requested 1 becomes 0, as no No button is shown.
        int backKeyAnswer; // -1: not set
        int answer;
    };
    const Case cases[] = {
        {"two buttons", kYesNo, -1, 1},
        {"one button", kOk, -1, 0},
        {"two buttons, back answers Yes", kYesNo, 0, 0},
        {"two buttons again: the rule is back", kYesNo, -1, 1},
        {"one button, back set to No", kOk, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replies().answers.clear();
        open(c.buttons);
        // Has to follow open(), which puts the default rule back.
        if (c.backKeyAnswer >= 0) popup().setBackKeyAnswer(c.backKeyAnswer);
        frames(30);
        backKey();
        ASSERT_GT(secondsUntil([&] { return answered(); }), 0);
        EXPECT_EQ(replies().answers, std::vector<int>{c.answer});
    }
}

TEST_F(MenuPopupTest, BackKeyWhileTheWindowOpensIsIgnored) {
    open(kYesNo);
    frame();
    // The back key is dropped during the opening, whereas close() at the same moment is
    // remembered. The 90 frames after it would leave time for a late reaction to show.
    backKey();
    frames(90);
    EXPECT_TRUE(popup().isOpening());
    EXPECT_FALSE(answered());
}

TEST_F(MenuPopupTest, TitledWindowShowsItsTitleAndAnswersThroughItsOwnButtons) {
    MenuPopup& p = popup();
    // The form with a title uses a second window with its own labels and buttons, so the two
    // windows must swap their active state on each open().
    p.open("Notice", "Body", kYesNo, listener(), "onAnswer");
    frames(30);
    EXPECT_TRUE(p.isOpening());
    EXPECT_TRUE(p.announceWindowObj->activeSelf());
    EXPECT_FALSE(p.messageWindowObj->activeSelf());
    EXPECT_EQ(p.titleLabelA->text(), "Notice");
    EXPECT_EQ(p.messageLabelA->text(), "Body");
    EXPECT_EQ(p.btnNoLabelA->text(), "No");
    pointer->tap(*p.btnNoObjA);
    ASSERT_GT(secondsUntil([&] { return answered(); }), 0);
    EXPECT_EQ(replies().answers, std::vector<int>{1});

    // The untitled window after it shows no title from before.
    openFully(kOk);
    EXPECT_TRUE(p.messageWindowObj->activeSelf());
    EXPECT_FALSE(p.announceWindowObj->activeSelf());
}

TEST_F(MenuPopupTest, AListenerGoneBeforeTheAnswerGetsNothingAndThePopupStillCloses) {
    openFully(kOk);
    e().destroy(listener());
    // Lets the destruction take effect before the tap, so the popup holds a listener that is
    // really gone when its answer falls due.
    frame();
    pointer->tap(*popup().btnOKObjM);
    frames(60);
    EXPECT_FALSE(popup().isOpening());
    EXPECT_FALSE(popup().object().activeSelf());
}

TEST_F(MenuPopupTest, AnimationsRunWhileTheGameIsPaused) {
    // With the time scale at 0 scaled time stands still, so opening and closing can finish only if
    // they run on unscaled time.
    eng::Time::setTimeScale(0);
    openFully(kOk);
    pointer->tap(*popup().btnOKObjM);
    const float waited = secondsUntil([&] { return answered(); });
    EXPECT_GT(waited, 0);
    EXPECT_LE(waited, kClose + kSlack);
}

TEST_F(MenuPopupTest, RefusesAnyOtherNumberOfButtons) {
    // Zero and three buttons are both refused before anything is shown; the log line names the
    // number it was given.
    popup().open("Message", {}, listener(), "onAnswer");
    popup().open("Message", {"A", "B", "C"}, listener(), "onAnswer");
    EXPECT_FALSE(popup().object().activeSelf());
    EXPECT_TRUE(e().log().contains("MenuPopup.open(): one or two buttons expected, not 3"));
}

TEST_F(MenuPopupTest, APopupIsMadeAgainInEachNewScene) {
    // A Ref turns false once its target is destroyed. A raw pointer kept across load() would
    // dangle and could not be tested.
    const eng::Ref<MenuPopup> first = MenuPopup::Menu();
    load(kScene);
    EXPECT_FALSE(first); // gone with its scene
    MenuPopup* second = MenuPopup::Menu();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->object().parent(), &ui::UIRoot::first()->object());
    openFully(kOk);
    pointer->tap(*second->btnOKObjM);
    EXPECT_GT(secondsUntil([&] { return answered(); }), 0);
}

// ---- the connecting mask ----

class ConnectingMaskTest : public MenuPopupTest {
protected:
    // Sends true to put the mask up and false to take it down. The 42 travels with the request and
    // has to come back in the reply, which shows that the caller's argument is passed through.
    void mask(bool active) { popup().loading(active, listener(), "onMask", eng::Arg(42)); }
    bool replied() { return !replies().masks.empty(); }
    float maskAlpha() { return popup().fullscreenMask->alpha(); }
};

TEST_F(ConnectingMaskTest, AnAnswerWithinTheDelayRepliesAtOnceAndShowsOnlyTheBlocker) {
    mask(true);
    MenuPopup& p = popup();
    EXPECT_TRUE(p.object().activeSelf());
    EXPECT_TRUE(p.fullscreenCollider->activeSelf());
    // The popup object is active for the mask, yet isOpening() stays false, since no window is
    // shown.
    EXPECT_FALSE(p.isOpening());
    // For these 20 frames presses are blocked but nothing is visible, so a short request does not
    // flash a spinner.
    for (int i = 0; i < 20; ++i) {
        frame();
        EXPECT_EQ(maskAlpha(), 0);
        EXPECT_FALSE(p.loadingObj->activeSelf());
    }
    mask(false);
    // No frame runs between the two lines, so the reply comes from inside loading(false). It is
    // the first one: putting the mask up sends none in this scene.
    ASSERT_EQ(replies().masks.size(), 1u);
    EXPECT_EQ(std::get<int>(replies().masks[0].value()), 42);
    EXPECT_FALSE(p.object().activeSelf());
    frames(90); // the spinner's sequence was stopped: it neither shows nor replies again
    EXPECT_FALSE(p.loadingObj->activeSelf());
    EXPECT_EQ(replies().masks.size(), 1u);
}

TEST_F(ConnectingMaskTest, ALongerRequestShowsTheSpinnerAndRepliesWhenTheMaskHasGone) {
    mask(true);
    MenuPopup& p = popup();
    frames(60);
    EXPECT_TRUE(p.loadingObj->activeSelf());
    EXPECT_NEAR(maskAlpha(), 0.5f, 1e-4f);
    EXPECT_EQ(p.loadingLabel->text(), GameSystem::Sys()->getText("TEXT_CONNECTING"));
    // getText() returns an empty string for a missing key, so the comparison above would also pass
    // with two empty texts.
    EXPECT_FALSE(p.loadingLabel->text().empty());

    mask(false);
    // Once the spinner has appeared, the reply is held back until the mask has faded, about 0.8 s
    // later, instead of coming at once.
    EXPECT_FALSE(replied());
    const float waited = secondsUntil([&] { return replied(); });
    EXPECT_GE(waited, 0.8f - kFrame);
    EXPECT_LE(waited, 0.8f + kSlack);
    EXPECT_EQ(std::get<int>(replies().masks[0].value()), 42);
    EXPECT_NEAR(maskAlpha(), 0, 1e-4f);
    EXPECT_FALSE(p.object().activeSelf());
    EXPECT_FALSE(p.loadingObj->activeSelf());
}

TEST_F(ConnectingMaskTest, TheBlockerSwallowsPressesMeantForTheScene) {
    e().beginBatch();
    ui::Button* behind =
        ui::Builder::button(&ui::UIRoot::first()->object(), "Behind", "btn", {0, 0}, {200, 100}, 50);
    e().endBatch();
    int clicks = 0;
    ui::ClickListener::get(behind->object()).setOnClick([&](eng::Object*) { ++clicks; });
    // A control tap without the mask: it proves that the button can be hit, so the unchanged count
    // later is due to the blocker.
    pointer->tap(behind->object());
    ASSERT_EQ(clicks, 1);
    mask(true);
    pointer->tap(behind->object());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ConnectingMaskTest, DotsCycleOnceEvery132Seconds) {
    mask(true);
    const auto& dots = popup().loadingSilenceLabel;
    const char* expected[] = {"", ".", "..", "...", "", "."};
    float t = 0;
    for (int step = 0; step < 6; ++step) {
        // Samples the middle of each 0.33 s step, as far as possible from the changes: step 1 is
        // read at 0.495 s. Four steps make 1.32 s, so step 4, at 1.485 s, is empty again.
        const float middle = 0.33f * static_cast<float>(step) + 0.165f;
        while (t < middle) {
            frame(0.015f);
            t += 0.015f;
        }
        EXPECT_EQ(dots->text(), expected[step]) << "at " << t << " s";
    }
}

TEST_F(ConnectingMaskTest, InTheLoadingSceneBothCallsReplyAtOnceAndShowNothing) {
    start(eng::PlatformKind::Other, CONST::SCENE_LOADING);
    mask(true);
    // In this scene putting the mask up replies too, unlike elsewhere, so a caller waiting for
    // either reply is not left hanging.
    EXPECT_EQ(replies().masks.size(), 1u);
    frames(60);
    EXPECT_FALSE(popup().object().activeSelf());
    mask(false);
    EXPECT_EQ(replies().masks.size(), 2u);
    EXPECT_FALSE(popup().object().activeSelf());
}

} // namespace
} // namespace quiz::test
