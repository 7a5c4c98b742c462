// The hub's header and badges through the real scene: the heart clock and gauge with its liquid line,
// the experience gauge, the counting coins, the bar's badges, the entertainment badge's rules and its
// alternation, and the head icon's request.
#include "actions/CCActionWidget.h"
#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "sdk/Tamberlyn2.h"
#include "tests/menus/GameMenuFixture.h"

namespace quiz::test {
namespace {

// The tests set the account record or the game system, call the hub's refresh methods directly and
// read the widgets. SetUp has already loaded the hub, so a test calls load again just when it
// needs a new start.
class GameMenuHeaderTest : public GameMenuFixture {
protected:
    void SetUp() override {
        // The base creates the assets directory that load reads, so it has to run first.
        GameMenuFixture::SetUp();
        load();
        // The expected "/5" texts and the fill of 0.6 depend on this maximum.
        ASSERT_EQ(sys().maxHeart(), 5);
    }
    Tamberlyn2::GameData& account() { return *Tamberlyn2::GetGameData(); }
    // Hearts and the seconds to the next one, as the account record gives them.
    void hearts(int heart, float recovery) {
        // This changes the record alone; the header follows at the next resetHeartLabel.
        account().heart = heart;
        account().heartTime = recovery;
    }
    std::string text(const eng::Ref<ui::Label>& label) const { return label->text(); }
};

TEST_F(GameMenuHeaderTest, TheHeartClockBlinksItsColonAndRestsWhenFull) {
    struct Case {
        int heart;
        float recovery;
        const char* clock;
    };
    // The clock cuts the seconds and does not round them: 9.6 shows 09. The colon follows the
    // doubled seconds, also cut: 9.6 gives 19, odd, so it is shown. With five of five hearts the
    // dashes win even though 65.7 seconds are still given.
    const Case cases[] = {
        {3, 65.7f, "01:05"},                      // 2 x 65.7 = 131: odd
        {3, 65.2f, "01 05"},                      // 130: even
        {4, 9.6f, "00:09"},  {5, 65.7f, "--:--"}, // full
        {3, 0, "--:--"},                          // nothing on its way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recovery);
        hearts(c.heart, c.recovery);
        // Without smoothing the texts and the gauge are set at once, so no frame has to run before
        // they are read.
        hub->resetHeartLabel(false);
        EXPECT_EQ(text(hub->heartRecoveryTimeLabel), c.clock);
        EXPECT_EQ(text(hub->heartLabel), std::to_string(c.heart) + "/5");
    }
}

TEST_F(GameMenuHeaderTest, ThreeOfFiveHeartsFillTheGaugeAndLiftTheLiquidLine) {
    hearts(3, 100);
    hub->resetHeartLabel(false);
    EXPECT_FLOAT_EQ(hub->heartSprite->fillAmount(), 0.6f);
    // The line's offset goes with the fill: 3 / 5 = 0.6 gives -0.665 * 0.6 = -0.399, and a full
    // gauge gives -0.665.
    EXPECT_FLOAT_EQ(hub->heartLineRenderer->material().mainTextureOffset.y, -0.665f * 0.6f);

    hearts(5, 0);
    hub->resetHeartLabel(true); // smooth: half a second from 0.6 to 1
    runFor(0.25f);
    const float halfway = hub->heartSprite->fillAmount();
    // Only the range is checked halfway, so the test does not depend on the curve of the movement.
    EXPECT_GT(halfway, 0.6f);
    EXPECT_LT(halfway, 1);
    // 0.25 + 0.3 = 0.55 seconds, just past the half second, so the end values must be reached
    // exactly.
    runFor(0.3f);
    EXPECT_FLOAT_EQ(hub->heartSprite->fillAmount(), 1);
    EXPECT_FLOAT_EQ(hub->heartLineRenderer->material().mainTextureOffset.y, -0.665f);
}

TEST_F(GameMenuHeaderTest, TheExperienceGaugeBetweenLevelsAndAtLevelZero) {
    struct Case {
        const char* name;
        int level;
        // 0 is the start of the level and 1 the start of the next; 1.5 lies half a level too far
        // and must be held at 100% and a fill of 1.
        double along; // how far exp lies from this level's start to the next one's
        const char* percent;
        float fill;
    };
    const Case cases[] = {
        {"a quarter of level 1", 1, 0.25, "25%", 0.25f},
        {"beyond the next level: full", 1, 1.5, "100%", 1},
        {"just begun", 3, 0, "0%", 0},
        {"level 0: no division by zero", 0, 0, "0%", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A level starts where the one before it ends, so level 1 runs from GetMaxExp(0) to
        // GetMaxExp(1). For level 0 this asks for level -1.
        const auto lo = static_cast<double>(GameSystem::GetMaxExp(c.level - 1));
        const auto hi = static_cast<double>(GameSystem::GetMaxExp(c.level));
        account().level = c.level;
        // The bounds come from the game's own table, so new values there need no change here. The
        // cast drops a fraction, though: the quarter is exact just while the span of level 1 can
        // be divided by four.
        account().exp = static_cast<int>(lo + (hi - lo) * c.along);
        hub->resetExpLabel();
        EXPECT_EQ(text(hub->expLabel), c.percent);
        EXPECT_FLOAT_EQ(hub->expSprite->fillAmount(), c.fill);
        EXPECT_EQ(text(hub->levelLabel), std::to_string(c.level));
    }
}

TEST_F(GameMenuHeaderTest, CoinsCountUpToTheirNewAmountInAFifthOfASecond) {
    // The starting amounts are those of the login that load scripts.
    hub->resetCoinLabel(false);
    EXPECT_EQ(text(hub->coinLabel), "120");
    EXPECT_EQ(text(hub->diamondLabel), "9");
    account().coin = 1234567;
    hub->resetCoinLabel(true);
    runFor(0.1f);
    const std::string midway = text(hub->coinLabel);
    // Midway the text must have left the old amount without having reached the new one; the number
    // in between is left open.
    EXPECT_NE(midway, "120");
    EXPECT_NE(midway, "1,234,567");
    // 0.1 + 0.15 = 0.25 seconds, past the fifth of a second that the count takes.
    runFor(0.15f);
    EXPECT_EQ(text(hub->coinLabel), "1,234,567");
    // The same call refreshes the diamonds, whose amount did not change, so their text must stay
    // as it was.
    EXPECT_EQ(text(hub->diamondLabel), "9");
}

TEST_F(GameMenuHeaderTest, TheBarBadgesAndCaptions) {
    // True comes first, so the second pass also shows that a visible badge is hidden again.
    for (const bool news : {true, false}) {
        SCOPED_TRACE(news);
        sys().hasNewMission(news);
        sys().hasNewDiscount(news);
        hub->resetValueLabel(false);
        EXPECT_FALSE(hub->communityNumberObj->activeSelf());
        EXPECT_EQ(hub->missionNumberObj->activeSelf(), news);
        EXPECT_EQ(hub->shopNumberObj->activeSelf(), news);
        // The badge texts are checked just while the badges are visible; the captions below hold
        // in both passes.
        if (news) {
            EXPECT_EQ(text(hub->missionNumberLabel), "New");
            EXPECT_EQ(text(hub->shopNumberLabel), "Sale");
        }
        EXPECT_EQ(text(hub->shopLabel), sys().getText(CONST::TEXT_SHOP));
        EXPECT_EQ(text(hub->communityLabel), sys().getText(CONST::TEXT_COMMUNITY));
    }
}

TEST_F(GameMenuHeaderTest, TheEntertainmentBadgeRules) {
    struct Case {
        const char* name;
        int mails;
        bool signedToday;
        float giftCooldown;
        bool numberFirst;
        const char* badge; // nullptr: hidden
    };
    // Something is new when today's sign-in is open or the gift's cooldown has reached 0. The
    // order matters just when there are mails as well: the second row asks for the number first
    // and still gets "New", the fourth asks for "New" first and still gets "3".
    const Case cases[] = {
        {"no mail and nothing new: hidden", 0, true, 60, true, nullptr},
        {"no mail, the sign-in open: New", 0, false, 60, true, "New"},
        {"no mail, the gift box ready: New", 0, true, 0, false, "New"},
        {"mails and nothing new: the count", 3, true, 60, false, "3"},
        {"mails and something new, the count first", 3, false, 60, true, "3"},
        {"mails and something new, New first", 3, false, 60, false, "New"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        account().unreadMailCount = c.mails;
        sys().gameTodaySigned = c.signedToday;
        sys().gamePresentCooldown = c.giftCooldown;
        hub->refreshEntertainment(c.numberFirst);
        EXPECT_EQ(hub->entertainmentNumberWidget->object().activeSelf(), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(text(hub->entertainmentNumberLabel), c.badge);
        }
        // The hub's own answer is held against the rule written out here; it is true for the last
        // two rows alone, the ones where the badge has two things to show.
        EXPECT_EQ(hub->isEntertainmentHasNumberAndNew(),
                  c.mails > 0 && (!c.signedToday || c.giftCooldown <= 0));
    }
}

TEST_F(GameMenuHeaderTest, TheEntertainmentBadgeAlternatesEveryFourSecondsOnlyWithMailsAndSomethingNew) {
    for (const bool somethingNew : {true, false}) {
        SCOPED_TRACE(somethingNew);
        // A new hub for each pass, so the alternation starts from the beginning and not in the
        // middle of the previous pass.
        load();
        account().unreadMailCount = 2;
        sys().gameTodaySigned = !somethingNew;
        // Far longer than the roughly 13 seconds run below, so the gift box cannot become ready
        // and the sign-in alone decides.
        sys().gamePresentCooldown = 600;
        hub->resetValueLabel(false);
        std::vector<std::string> shown;
        std::vector<bool> numberFirst;
        // This shifts the readings to about 4.6, 8.6 and 12.6 seconds, each a little after a
        // change and not on it.
        runFor(0.6f); // past the fade out of each change
        for (int cycle = 0; cycle < 3; ++cycle) {
            runFor(4);
            shown.push_back(text(hub->entertainmentNumberLabel));
            // The text cannot show a flip when nothing is new, since "2" appears with either
            // order; the flag itself is recorded for that.
            numberFirst.push_back(hub->entertainmentShowsNumber());
        }
        if (somethingNew) {
            EXPECT_EQ(shown, (std::vector<std::string>{"2", "New", "2"}));
        } else {
            EXPECT_EQ(shown, std::vector<std::string>(3, "2"));
            EXPECT_EQ(numberFirst, std::vector<bool>(3, numberFirst.front())) << "no flip without news";
        }
        // About 1.1 seconds after the last change, when the new text must be fully visible again.
        runFor(0.5f);
        EXPECT_FLOAT_EQ(hub->entertainmentNumberWidget->alpha(), 1) << "faded back in";
    }
}

TEST_F(GameMenuHeaderTest, TheHeadIconAsksTheServerOnlyForAnotherKind) {
    sys().useingHeadIcon(CONST::HEAD_DEFAULT);
    hub->setHeadIcon(CONST::HEAD_DEFAULT);
    // A request would need a frame to go out, so the count of 0 means something just after one has
    // run.
    frame();
    EXPECT_EQ(count(Networking::ACTION_HEAD_ICON), 0u);
    // Rank 2 belongs to index 1, as the portraits are counted from 0. The kind stays the same, so
    // this call may change the portrait but must not ask the server.
    sys().gameSylaRank = 2;
    hub->setHeadIcon(CONST::HEAD_DEFAULT);
    EXPECT_TRUE(hub->headIconSprites[1]->object().activeSelf()) << "the portrait of rank 2";
    EXPECT_FALSE(hub->headIconSprites[0]->object().activeSelf());
    EXPECT_FALSE(hub->headIconRenderer->object().activeSelf());

    hub->setHeadIcon(CONST::HEAD_NETWORK);
    frame();
    // The count covers the three calls so far, so it also proves that the second one with the
    // default kind sent nothing.
    EXPECT_EQ(count(Networking::ACTION_HEAD_ICON), 1u);
    EXPECT_EQ(payloadOf(Networking::ACTION_HEAD_ICON)["display_avatar_type"].asString(), "network");
}

// The portrait of the heroine's rank, or the player's own picture on the renderer at the portraits'
// place and size; the portrait again while the picture is not downloaded.
TEST_F(GameMenuHeaderTest, TheHeadIconShowsThePortraitOfTheRankOrThePlayersPicture) {
    struct Case {
        const char* name;
        int kind;
        bool picture;
        int rank;
        // The index is the rank less one: rank 3 shows 2 and rank 5 shows 4. Rank 0 would give -1,
        // so no portrait is shown. The picture hides the portraits whatever the rank.
        int portrait; // the index shown, -1 none
    };
    const Case cases[] = {
        {"the heroine's portrait", CONST::HEAD_DEFAULT, true, 3, 2},
        {"the picture", CONST::HEAD_NETWORK, true, 3, -1},
        {"the picture not downloaded: the portrait", CONST::HEAD_NETWORK, false, 5, 4},
        {"rank 0: no portrait", CONST::HEAD_DEFAULT, false, 0, -1},
    };
    // The first portrait serves as the measure for the renderer's parent, place and size.
    const ui::Sprite& first = *hub->headIconSprites.front();
    eng::MeshRenderer& renderer = *hub->headIconRenderer;
    EXPECT_EQ(renderer.object().parent(), first.object().parent()) << "moved beside the portraits";
    EXPECT_EQ(renderer.transform().localPosition(), first.transform().localPosition());
    eng::Texture* picture = eng::Texture::create(e(), 8, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Tamberlyn2::GetPlatformUser(), nullptr);
        // A null image stands for a picture that has not been downloaded.
        Tamberlyn2::GetPlatformUser()->image = c.picture ? picture : nullptr;
        // The kind is put in use before the hub is asked for it, so no row is a change of kind;
        // the count of 0 at the end depends on this.
        sys().useingHeadIcon(c.kind);
        sys().gameSylaRank = c.rank;
        hub->setHeadIcon(c.kind);
        // Every portrait is checked, so a second one left visible fails too; -1 matches no index
        // and demands that they are all hidden.
        for (size_t i = 0; i < hub->headIconSprites.size(); ++i)
            EXPECT_EQ(hub->headIconSprites[i]->object().activeSelf(), static_cast<int>(i) == c.portrait) << i;
        const bool showsPicture = c.kind == CONST::HEAD_NETWORK && c.picture;
        EXPECT_EQ(renderer.object().activeSelf(), showsPicture);
        if (showsPicture) {
            EXPECT_EQ(renderer.material().mainTexture.get(), picture);
            // The scale is the portrait's width and height, so the picture's own 8 by 8 must not
            // affect the size on screen.
            EXPECT_EQ(renderer.transform().localScale(),
                      eng::Vec3(static_cast<float>(first.width()), static_cast<float>(first.height()), 1));
        }
    }
    frame();
    EXPECT_EQ(count(Networking::ACTION_HEAD_ICON), 0u) << "every kind was the one in use";
}

} // namespace
} // namespace quiz::test
