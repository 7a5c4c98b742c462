// The magic pool page through the real hub: its gates, the deal and the timing of its sounds and
// re-query, and a failed re-query.
#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "tests/menus/TapPagesFixture.h"

namespace quiz::test {
namespace {

using S = MenuEntertainment;

class MenuEntertainmentMagicPoolTest : public TapPagesFixture {
protected:
    // The defaults are part of what the tests expect: the cost of 30 appears in the popup's text
    // and sets the diamond limit, and the reward of 45 is the value shown after a deal.
    void openPoolAt(int level, int diamonds, int cost = 30, int reward = 45) {
        openMenu();
        sys().level(level);
        sys().diamond(diamonds);
        openPool(cost, reward);
    }
};

TEST_F(MenuEntertainmentMagicPoolTest, TheGatesByLevelAndDiamonds) {
    struct Case {
        int level, diamonds;
        const char* textKey;
        bool withCost, offers;
    };
    // The rows sit on both sides of each limit: level 9 against 10, and 29 diamonds against 30 for
    // a cost of 30. Level 9 with no diamonds still gets the level text, so the level is checked
    // first.
    const Case cases[] = {
        {9, 1000, CONST::TEXT_POOL_LEVEL_LESS, false, false},
        {9, 0, CONST::TEXT_POOL_LEVEL_LESS, false, false},
        {10, 30, CONST::TEXT_POOL_INFO, true, true},
        {10, 29, CONST::TEXT_POOL_DIAMOND_ENOUGH, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.diamonds));
        openPoolAt(c.level, c.diamonds);
        tapPage();
        EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), 1);
        ASSERT_TRUE(popupUp());
        const std::string shown = text(c.textKey);
        EXPECT_EQ(popup().message(), c.withCost ? Networking::replaced(shown, "30") : shown);
        EXPECT_EQ(popup().buttons().size(), c.offers ? 2u : 1u);
        popup().press(c.offers ? 1 : 0); // No, or the only OK
        EXPECT_TRUE(until(S::STATE_MAGIC_POOL, 1));
        // Declining must send nothing. The count is expected to start afresh with each
        // openPoolAt(): the last case wants 0 although the one before it sent a deal.
        EXPECT_EQ(count(Networking::ACTION_MAGIC_POOL_DEAL), 0u);
        if (!c.offers) continue;
        answer(Networking::ACTION_MAGIC_POOL_DEAL, success());
        tapPage();
        ASSERT_TRUE(popupUp());
        popup().press(0);
        // Waits for the request to be sent, not for its effects; those belong to the tests below.
        EXPECT_TRUE(e().runUntil([&] { return count(Networking::ACTION_MAGIC_POOL_DEAL) == 1; }, 60));
    }
}

TEST_F(MenuEntertainmentMagicPoolTest, ADealsSoundsComeInTimeAndThePoolIsAskedForAgain) {
    openPoolAt(10, 100);
    answer(Networking::ACTION_MAGIC_POOL_DEAL, success(), 60); // the answer comes after the popup has gone
    tapPage();
    ASSERT_TRUE(popupUp());
    popup().press(0);
    ASSERT_EQ(sounds->count("Sound/decision4"), 0);
    // The moment of this sound is the zero point for the times that follow.
    ASSERT_GT(secondsUntil([&] { return sounds->count("Sound/decision4") == 1; }, 3), 0);
    EXPECT_EQ(menu().magicPoolValueLabel->text(), "45");
    EXPECT_TRUE(menu().magicPoolFountainParticle->object().activeSelf());
    EXPECT_TRUE(menu().magicPoolFountainParticle->isPlaying());
    const size_t queries = count(Networking::ACTION_MAGIC_POOL_INFO);
    // Cost and reward differ from the first 30 and 45, so the 35 checked at the end can only come
    // from the second query.
    answer(Networking::ACTION_MAGIC_POOL_INFO, poolInfo(35, 50));
    const float magic = secondsUntil([&] { return sounds->count("Sound/magic-stick1") == 1; }, 2);
    EXPECT_NEAR(magic, 0.5f, 2.0f / 60);
    const float close = secondsUntil([&] { return sounds->count("Sound/sceneswitch1") == 1; }, 5);
    // Each wait is measured from the end of the one before, hence the sums: 0.5 s to the first
    // sound, about 3.5 s more to the second, and about 1 s more to the query. The tolerance grows
    // by a frame with each wait added.
    EXPECT_NEAR(magic + close, 4.0f, 3.0f / 60);
    EXPECT_FALSE(menu().magicPoolFountainParticle->object().activeSelf());
    const float requery =
        secondsUntil([&] { return count(Networking::ACTION_MAGIC_POOL_INFO) == queries + 1; }, 3);
    EXPECT_NEAR(magic + close + requery, 5.0f, 4.0f / 60);
    EXPECT_TRUE(until(S::STATE_MAGIC_POOL, 1));
    EXPECT_EQ(sys().gameMagicPoolCost, 35);
    EXPECT_TRUE(active(menu().magicPoolPageObj));
}

TEST_F(MenuEntertainmentMagicPoolTest, AFailedRequeryLeavesThePage) {
    openPoolAt(10, 100);
    answer(Networking::ACTION_MAGIC_POOL_DEAL, success());
    // Set after the page has opened, so the refusal meets the query that follows the deal and not
    // the one that opened the page.
    answer(Networking::ACTION_MAGIC_POOL_INFO, refusal("entertainment_magic_pool_info_1"));
    tapPage();
    ASSERT_TRUE(popupUp());
    popup().press(0);
    // The refusal may bring up popups of its own, which have to be pressed away before the menu
    // can reach its main state.
    ASSERT_TRUE(untilPressingPopups(S::STATE_MAIN, 10));
    EXPECT_FALSE(active(menu().magicPoolPageObj));
    EXPECT_TRUE(active(menu().mainPageObj));
}

TEST_F(MenuEntertainmentMagicPoolTest, AFailedDealKeepsThePage) {
    openPoolAt(10, 100);
    answer(Networking::ACTION_MAGIC_POOL_DEAL, refusal("entertainment_magic_pool_deal_1"));
    tapPage();
    ASSERT_TRUE(popupUp());
    popup().press(0);
    ASSERT_TRUE(untilPressingPopups(S::STATE_MAGIC_POOL, 3));
    // Leaves time for a late sound or fountain to show itself; checked at once, their absence
    // would prove little.
    runFor(1);
    EXPECT_EQ(sounds->count("Sound/decision4"), 0);
    EXPECT_FALSE(menu().magicPoolFountainParticle->object().activeSelf());
    EXPECT_TRUE(active(menu().magicPoolPageObj));
}

} // namespace
} // namespace quiz::test
