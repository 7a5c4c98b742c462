// The gift box page through the real hub: the countdown and its swap to the click text, the open of
// each kind, the clips' timing with the header refresh, the bob after many gifts, and a refused open.
#include "actions/CCActionWidget.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/render/ClipAnimation.h"
#include "engine/ui/Label.h"
#include "tests/menus/TapPagesFixture.h"

#include <cmath>

namespace quiz::test {
namespace {

using S = MenuEntertainment;

class MenuEntertainmentPresentTest : public TapPagesFixture {
protected:
    // Asks for the whole hierarchy, so a label that is active itself but sits under an inactive
    // parent counts as not shown. A null label counts as not shown as well.
    bool shown(const eng::Ref<ui::Label>& l) const { return l && l->object().activeInHierarchy(); }
    // The expected times come from the clips themselves, so the timing checks stay right when a
    // clip is made longer or shorter.
    float clipLength(const char* name) const { return menu().presentAnimation->length(name); }
};

TEST_F(MenuEntertainmentPresentTest, TheCountdownGivesWayToTheClickTextWithoutATap) {
    openMenu();
    openPresent(10);
    EXPECT_EQ(menu().titleLabel->text(), text(CONST::TEXT_PRESENT_TITLE));
    EXPECT_TRUE(active(menu().btnClickDetectObj));
    EXPECT_TRUE(shown(menu().presentRemainingLabel));
    EXPECT_TRUE(shown(menu().presentRemainingTimeLabel));
    EXPECT_FALSE(shown(menu().presentClickLabel));
    EXPECT_EQ(menu().presentRemainingLabel->text(), text(CONST::TEXT_PRESENT_REMAINING_TIME));
    EXPECT_EQ(menu().presentRemainingTimeLabel->text(), GameSystem::ConvertTime(sys().gamePresentCooldown));

    tapPage(); // before the end of the cool-down: nothing
    runFor(3);
    EXPECT_EQ(count(Networking::ACTION_PRESENT_OPEN), 0u);
    EXPECT_EQ(menu().state(), S::STATE_PRESENT);
    // Compared with the cool-down as it stands now, not with the value at the start: the label has
    // to be renewed while the time runs.
    EXPECT_EQ(menu().presentRemainingTimeLabel->text(), GameSystem::ConvertTime(sys().gamePresentCooldown));

    // Taken right before the wait, so the swap is expected after exactly this time, give or take
    // two frames at 60 a second. No tap is made in between, so the page has to notice the end by
    // itself.
    const float left = sys().gamePresentCooldown;
    ASSERT_GT(left, 1);
    const float swapped = secondsUntil([&] { return shown(menu().presentClickLabel); }, 10);
    EXPECT_NEAR(swapped, left, 2.0f / 60) << "when the cool-down reaches 0";
    EXPECT_FALSE(shown(menu().presentRemainingLabel));
    EXPECT_FALSE(shown(menu().presentRemainingTimeLabel));
    EXPECT_EQ(menu().presentClickLabel->text(), text(CONST::TEXT_PRESENT_CLICK));

    answer(Networking::ACTION_PRESENT_OPEN, presentOpened("coin", 50, 600));
    tapPage();
    EXPECT_TRUE(e().runUntil([&] { return active(menu().presentOpenObj); }, 60));
    EXPECT_EQ(count(Networking::ACTION_PRESENT_OPEN), 1u);
}

TEST_F(MenuEntertainmentPresentTest, EachKindOpensWithItsIconNameAndAmount) {
    struct Case {
        const char* kind;
        int amount;
        int shownIcon; // 0 diamond, 1 coin, 2 heart
        const char* nameKey;
    };
    // The order of the rows matters: the last one relies on the heart directly before it, so a
    // kind added between them would change what the unknown kind shows.
    const Case cases[] = {
        {"diamond", 5, 0, CONST::TEXT_PRESENT_DIAMOND},
        {"coin", 300, 1, CONST::TEXT_PRESENT_COIN},
        {"heart", 2, 2, CONST::TEXT_PRESENT_HEART},
        {"ruby", 7, 2, CONST::TEXT_PRESENT_HEART}, // an unknown kind keeps the kind before (the heart)
    };
    openMenu();
    openPresent(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The new cool-down of 0 lets the next case open the gift again without waiting.
        answer(Networking::ACTION_PRESENT_OPEN, presentOpened(c.kind, c.amount, 0));
        tapPage();
        ASSERT_TRUE(e().runUntil([&] { return active(menu().presentOpenObj); }, 60));
        EXPECT_EQ(sounds->count("Sound/decision4"), 1);
        EXPECT_FALSE(active(menu().presentCloseObj));
        const eng::Ref<eng::Object>* icons[] = {&menu().presentDiamondIconObj, &menu().presentCoinIconObj,
                                                &menu().presentHeartIconObj};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(active(*icons[i]), i == c.shownIcon) << i;
        EXPECT_EQ(menu().presentNameLabel->text(), text(c.nameKey));
        EXPECT_EQ(menu().presentValueLabel->text(), std::to_string(c.amount));
        for (const auto* label :
             {&menu().presentRemainingLabel, &menu().presentRemainingTimeLabel, &menu().presentClickLabel})
            EXPECT_FALSE(shown(*label));
        ASSERT_TRUE(until(S::STATE_PRESENT, 5));
        // Cleared at the end of each case, because the opening sound is expected exactly once per
        // gift.
        sounds->plays.clear();
    }
}

TEST_F(MenuEntertainmentPresentTest, TheClosingSoundThenTheHeaderAndThePageAgainAfterTheClips) {
    openMenu();
    openPresent(0);
    answer(Networking::ACTION_PRESENT_OPEN, presentOpened("diamond", 5, 3600));
    tapPage();
    ASSERT_TRUE(e().runUntil([&] { return active(menu().presentOpenObj); }, 60));
    // Changes only the stored value. The header must still show the old amount when the closing
    // sound plays and the new one after the page is back, which shows when the refresh happens.
    sys().diamond(777); // what the header shows once refreshed
    const float sound = secondsUntil([&] { return sounds->count(CONST::SFX_PRESENT_CLOSE) == 1; }, 5);
    // Measured from the moment the open gift appears: the opening clip has to end, then 0.7
    // seconds pass. With an opening clip of 2 seconds the sound is due at 2.7.
    EXPECT_NEAR(sound, clipLength(CONST::ANIME_GIFT_OPEN) + 0.7f, 0.05f);
    EXPECT_EQ(menu().state(), S::STATE_ANIMATING);
    EXPECT_NE(hub->diamondLabel->text(), "777");

    // Counted from the sound, so the two times are added. The page is usable again after both
    // clips: with 2 and 1.5 seconds that is 3.5 in all, or 0.8 after a sound at 2.7. The 0.7
    // seconds thus overlap the closing clip and do not lengthen the whole.
    const float back = secondsUntil([&] { return menu().state() == S::STATE_PRESENT; }, 5);
    EXPECT_NEAR(sound + back, clipLength(CONST::ANIME_GIFT_OPEN) + clipLength(CONST::ANIME_GIFT_CLOSE),
                0.05f);
    runFor(1);
    EXPECT_EQ(hub->diamondLabel->text(), CCActionWidget::formatThousands(777));
    EXPECT_TRUE(active(menu().presentCloseObj)) << "the closing clip ends on the closed gift";
    EXPECT_FALSE(active(menu().presentOpenObj));
    EXPECT_TRUE(shown(menu().presentRemainingTimeLabel)) << "the new cool-down counts down";
    EXPECT_FALSE(shown(menu().presentClickLabel));
}

TEST_F(MenuEntertainmentPresentTest, AfterThreeGiftsTheClosedGiftBobsWithinItsRangeOnOneAction) {
    openMenu();
    openPresent(0);
    eng::Object* gift = menu().presentCloseObj.get();
    const float originY = gift->transform().localPosition().y;
    for (int i = 0; i < 3; ++i) {
        answer(Networking::ACTION_PRESENT_OPEN, presentOpened("coin", 10, 0));
        // Lets the gift move away from its resting place first, so that each opening interrupts a
        // bob halfway.
        runFor(0.7f); // into the bob
        tapPage();
        ASSERT_TRUE(e().runUntil([&] { return menu().state() == S::STATE_ANIMATING; }, 30));
        ASSERT_TRUE(until(S::STATE_PRESENT, 5)) << i;
    }
    // Each return to the page starts the bob anew. If the old action were not stopped, three gifts
    // would leave several of them moving the same object.
    EXPECT_EQ(CocosAction::NumberOfRunningActions(gift), 1);
    float lowest = originY;
    float highest = originY;
    for (int f = 0; f < 8 * 60; ++f) {
        frame();
        lowest = std::min(lowest, gift->transform().localPosition().y);
        highest = std::max(highest, gift->transform().localPosition().y);
    }
    // The bob goes from the resting height down to 30 units below it. Starting again from an
    // interrupted position would shift this range a little with each gift; the 0.01 only allows
    // for rounding.
    EXPECT_GE(lowest, originY - 30.01f);
    EXPECT_LE(highest, originY + 0.01f);
    EXPECT_LT(lowest, originY - 29) << "it does bob";
}

TEST_F(MenuEntertainmentPresentTest, ARefusedOpenKeepsThePage) {
    openMenu();
    openPresent(0);
    // The server can refuse although the client's own cool-down is at 0. The gift must then stay
    // closed and the opening sound must not play, so both have to wait for a successful answer.
    answer(Networking::ACTION_PRESENT_OPEN, refusal(Networking::ERROR_PRESENT_COOLDOWN));
    tapPage();
    ASSERT_TRUE(popupUp());
    EXPECT_EQ(popup().message(), text(CONST::TEXT_PRESENT_COOLDOWN));
    popup().press(0);
    EXPECT_TRUE(until(S::STATE_PRESENT, 2));
    EXPECT_TRUE(active(menu().presentCloseObj));
    EXPECT_FALSE(active(menu().presentOpenObj));
    EXPECT_EQ(sounds->count("Sound/decision4"), 0);
}

TEST_F(MenuEntertainmentPresentTest, BackLeavesThePageWithTheGiftShrunkAndStill) {
    openMenu();
    openPresent(30);
    tap(menu().btnBackObj);
    ASSERT_TRUE(until(S::STATE_MAIN));
    eng::Object* gift = menu().presentCloseObj.get();
    // The bob has to be stopped on leaving, and the gift ends at scale 0.
    EXPECT_EQ(CocosAction::NumberOfRunningActions(gift), 0);
    EXPECT_NEAR(gift->transform().localScale().x, 0, 1e-4f);
    EXPECT_FALSE(active(menu().presentPageObj));
    // The object that takes taps for the page has to go with it, or a tap on the main page could
    // still land on it.
    EXPECT_FALSE(active(menu().btnClickDetectObj));
    EXPECT_TRUE(active(menu().mainPageObj));
}

} // namespace
} // namespace quiz::test
