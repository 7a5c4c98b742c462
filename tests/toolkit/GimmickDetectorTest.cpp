// The hidden command detector: sequences of swipes and button clicks, each step armed by its own
// press, within 1.5 s of the one before; completion is reported for one update, and only once the
// last step itself has been entered.
#include "toolkit/GimmickDetector.h"

#include "tests/toolkit/TouchScene.h"
#include "toolkit/GTouchScroll.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

using eng::Vec2;
using G = GimmickDetector;

// A 600 x 1000 swipe area with the A and B buttons inside it, as on the heroine panel. At 320 dpi a
// swipe of 250 px is 2 cm, one of 100 px 0.8 cm.
class GimmickTest : public TouchScene {
protected:
    // The detector gets its three touch areas before settle() runs the first frames, so that its
    // updates find them set. The platform is the default one, so the pointer is the mouse.
    void SetUp() override {
        start();
        swipeArea = area<GTouchScroll>("Swipe", {0, 0}, {600, 1000});
        buttonA = area<GTouch>("ButtonA", posA, {100, 100});
        buttonB = area<GTouch>("ButtonB", posB, {100, 100});
        detector = e().createObject("Detector")->addComponent<GimmickDetector>();
        detector->gimmickTouch = swipeArea;
        detector->gimmickBtnATouch = buttonA;
        detector->gimmickBtnBTouch = buttonB;
        settle();
    }

    // Runs frames, keeping every completion the detector reported.
    void run(int n) {
        // The state is read after every single frame because a completion lasts for one update.
        // The input helpers below therefore advance with run() and not with frames(), which would
        // step past a completion unseen.
        for (int i = 0; i < n; ++i) {
            frame();
            if (detector->getGimmickState() != -1) completions.push_back(detector->getGimmickState());
        }
    }
    // One frame for the press, one for each move and three after the release: nine frames, or 0.15
    // s, with the default five steps. A swipe of 250 px moves 50 px a frame. Whole sequences
    // entered this way stay well inside the time allowed between steps.
    void swipeBy(Vec2 from, Vec2 by, int steps = 5) {
        press(from);
        run(1);
        for (int i = 1; i <= steps; ++i) {
            moveTo(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            run(1);
        }
        release();
        run(3);
    }
    void tapAt(Vec2 at) {
        press(at);
        run(1);
        release();
        run(3);
    }
    // Plays the gesture for one command. Each swipe starts 100 px on one side of the centre and
    // ends 150 px on the other, so it stays inside the swipe area and clear of both buttons.
    void enter(int command) {
        switch (command) {
        case G::CMD_UP:
            swipeBy({0, -100}, {0, 250});
            break;
        case G::CMD_DOWN:
            swipeBy({0, 100}, {0, -250});
            break;
        case G::CMD_LEFT:
            swipeBy({100, 0}, {-250, 0});
            break;
        case G::CMD_RIGHT:
            swipeBy({-100, 0}, {250, 0});
            break;
        case G::CMD_A:
            tapAt(posA);
            break;
        case G::CMD_B:
            tapAt(posB);
            break;
        default:
            FAIL() << "no such command " << command;
        }
    }
    void enterAll(const std::vector<int>& commands) {
        for (int c : commands) enter(c);
    }
    // Returns a copy of the first count commands. The count must not exceed the length of the
    // sequence, as the iterator is advanced unchecked.
    std::vector<int> firstSteps(int sequence, size_t count) const {
        const std::vector<int>& s = detector->COMMANDS[static_cast<size_t>(sequence)];
        return {s.begin(), s.begin() + static_cast<long>(count)};
    }

    // World positions, which equal pixels from the screen centre. Both buttons lie inside the
    // swipe area, whose y runs from -500 to 500.
    const Vec2 posA{-150, -300}, posB{150, -300};
    GTouchScroll* swipeArea = nullptr;
    GTouch* buttonA = nullptr;
    GTouch* buttonB = nullptr;
    GimmickDetector* detector = nullptr;
    std::vector<int> completions;
};

// The sequences are entered back to back on one detector, so this also shows that a completion
// leaves it ready for the next entry. The reported state is the sequence's index plus one; -1
// means nothing completed.
TEST_F(GimmickTest, EachBuiltInSequenceCompletesOnItsLastStepForOneUpdate) {
    ASSERT_EQ(detector->COMMANDS[0].size(), 10u);
    ASSERT_EQ(detector->COMMANDS[1].size(), 5u);
    ASSERT_EQ(detector->COMMANDS[2].size(), 5u);
    for (int s = 0; s < 3; ++s) {
        const std::vector<int>& sequence = detector->COMMANDS[static_cast<size_t>(s)];
        completions.clear();
        // Everything but the last step: the index then equals the number of steps entered, for
        // example 9 for the sequence of ten.
        enterAll(firstSteps(s, sequence.size() - 1));
        EXPECT_TRUE(completions.empty()) << "sequence " << s + 1 << " before its last step";
        EXPECT_EQ(detector->getCommandIndex(), static_cast<int>(sequence.size()) - 1);
        enter(sequence.back());
        run(1);
        // Since run() records the state of every frame, a completion that lasted two updates would
        // appear here twice.
        EXPECT_EQ(completions, std::vector<int>{s + 1}) << "sequence " << s + 1 << ", for one update";
        EXPECT_EQ(detector->getGimmickState(), -1);
        EXPECT_EQ(detector->getCommandIndex(), 0);
    }
}

TEST_F(GimmickTest, APressThatMovesNowhereDoesNotStandInForTheLastStep) {
    // Four of five steps are in, so one wrongly accepted press would be enough to complete the
    // sequence.
    enterAll(firstSteps(1, 4));
    // The point is on the swipe area but outside both buttons, which lie at y = -300.
    tapAt({0, 200}); // a press on the swipe area that is no command
    tapAt({0, 200});
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(detector->getCommandIndex(), 4) << "and it drops nothing";
    enter(detector->COMMANDS[1].back());
    EXPECT_EQ(completions, std::vector<int>{2});
}

TEST_F(GimmickTest, AShortSwipeGivesNoCommandAndDropsNothing) {
    enterAll(firstSteps(2, 2));
    // 100 px is 0.8 cm at this density, too short to count. The second swipe goes another way, to
    // show that direction makes no difference.
    swipeBy({0, 0}, {0, 100});
    swipeBy({0, 0}, {-100, 0});
    EXPECT_EQ(detector->getCommandIndex(), 2);
    // The rest of the sequence is entered after the short swipes; completion shows that the first
    // two steps were kept.
    enterAll({detector->COMMANDS[2].begin() + 2, detector->COMMANDS[2].end()});
    EXPECT_EQ(completions, std::vector<int>{3});
}

TEST_F(GimmickTest, APauseLongerThanAStepStartsTheEntryOver) {
    enterAll(firstSteps(1, 3));
    // 96 frames at 1/60 s each are 1.6 s, just over the 1.5 s limit.
    run(96); // 1.6 s
    EXPECT_EQ(detector->getCommandIndex(), 0);
    // These two steps would complete the sequence if the first three still counted.
    enterAll({detector->COMMANDS[1].begin() + 3, detector->COMMANDS[1].end()});
    EXPECT_TRUE(completions.empty());
}

TEST_F(GimmickTest, HoldingASwipeEntersItsStepOnce) {
    // The path at x = 0 passes between the buttons, which cover x from -200 to -100 and from 100
    // to 200.
    press({0, -300});
    run(1);
    // 600 px is more than twice the length of a normal swipe, so a detector that kept measuring
    // within one press would have distance enough for a second step.
    for (int i = 1; i <= 12; ++i) { // 600 px up, still held
        moveTo({0, -300 + 50.0f * static_cast<float>(i)});
        run(1);
    }
    run(20);
    EXPECT_EQ(detector->getCommandIndex(), 1);
    release();
    run(3);
    EXPECT_EQ(detector->getCommandIndex(), 1);
}

TEST_F(GimmickTest, SequencesAreSceneDataAndThoseSharingABeginningAdvanceTogether) {
    // The first two sequences share UP, so after it both are still open. B fits the second alone,
    // and DOWN then completes it, reported as 2.
    detector->COMMANDS = {{{G::CMD_UP, G::CMD_A}, {G::CMD_UP, G::CMD_B, G::CMD_DOWN}, {G::CMD_LEFT}}};
    enter(G::CMD_UP);
    EXPECT_EQ(detector->getCommandIndex(), 1);
    enter(G::CMD_B); // drops the first
    enter(G::CMD_DOWN);
    EXPECT_EQ(completions, std::vector<int>{2});

    completions.clear();
    enterAll({G::CMD_UP, G::CMD_RIGHT}); // fits none: back to the start
    EXPECT_EQ(detector->getCommandIndex(), 0);
    // A would complete UP, A if the earlier UP were still remembered after the step that fitted
    // nothing.
    enter(G::CMD_A);
    EXPECT_TRUE(completions.empty());
}

} // namespace
} // namespace quiz::test
