// The weekly sign-in page through the real hub: the day marks, signing today, re-signing a missed day
// for coins, the days that take no tap, and the burst after the re-query.
#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "tests/menus/EntertainmentFixture.h"
#include "tests/support/PopupDriver.h"

namespace quiz::test {
namespace {

using S = MenuEntertainment;

class MenuEntertainmentSignTest : public EntertainmentFixture {
protected:
    // The base fixture is set up first because openMenu works on it. Each test then begins on the
    // open menu and only has to open the sign page.
    void SetUp() override {
        EntertainmentFixture::SetUp();
        openMenu();
    }
    // One letter per day: S signed (its stamp), Y today's highlight, B re-signable, . nothing.
    std::string marks() const {
        std::string out;
        for (int i = 0; i < S::SIGN_DAY_COUNT; ++i) {
            const auto at = [i](const std::vector<eng::Ref<eng::Object>>& list) {
                return list[static_cast<size_t>(i)]->activeSelf();
            };
            // The three flags add up as ints. A day showing two marks becomes '?', which no
            // expected string contains, so overlapping marks fail the comparison instead of being
            // hidden by the first one found.
            const int shown =
                at(menu().signAlreadyObjs) + at(menu().signLightYellowObjs) + at(menu().signLightBlueObjs);
            if (shown > 1)
                out += '?';
            else
                out += at(menu().signAlreadyObjs)       ? 'S'
                       : at(menu().signLightYellowObjs) ? 'Y'
                       : at(menu().signLightBlueObjs)   ? 'B'
                                                        : '.';
        }
        return out;
    }
    // Gives the days, from 0, whose particles are active and playing. Both are asked for, so
    // neither an inactive system nor one that stands still counts as a burst.
    std::vector<int> bursting() const {
        std::vector<int> days;
        for (int i = 0; i < S::SIGN_DAY_COUNT; ++i) {
            const eng::ParticleSystem& p = *menu().signInParticles[static_cast<size_t>(i)];
            if (p.object().activeSelf() && p.isPlaying()) days.push_back(i);
        }
        return days;
    }
    // Days count from 0 here and in the marks, while the requests carry them from 1: a tap on day
    // 2 sends 3.
    void tapDay(int day) { tap(menu().signButtonObjs[static_cast<size_t>(day)]); }
    std::string info(int resigns) {
        return Networking::replaced(text(CONST::TEXT_SIGN_RESIGN_INFO), std::to_string(resigns));
    }
};

TEST_F(MenuEntertainmentSignTest, TheDayMarks) {
    struct Case {
        std::vector<int> signedDays;
        int today;
        int resigns;
        const char* marks;
    };
    // With days 0 and 2 signed, day 4 today and two re-signs left, the earlier unsigned days 1 and
    // 3 turn B, giving SBSBY. With no re-signs the same days show nothing. A signed today shows
    // its stamp in place of the highlight, and in the last row a signed day after today still
    // shows its stamp.
    const Case cases[] = {
        {{}, 0, 0, "Y......"},     {{0, 2}, 4, 2, "SBSBY.."},
        {{0, 2}, 4, 0, "S.S.Y.."}, {{0, 1, 2, 3, 4}, 4, 1, "SSSSS.."},
        {{}, 6, 3, "BBBBBBY"},     {{5}, 3, 1, "BBBY.S."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marks);
        openSign(c.signedDays, c.today, c.resigns);
        EXPECT_EQ(marks(), c.marks);
        EXPECT_EQ(menu().signInfoLabel->text(), info(c.resigns));
        EXPECT_TRUE(bursting().empty());
        // The page has to end its opening fully opaque and at its natural size.
        EXPECT_FLOAT_EQ(menu().signInfoWidget->alpha(), 1);
        EXPECT_EQ(menu().signContentObj->transform().localScale(), eng::Vec3(1, 1, 1));
        // Each case goes back to the main page so that the next one opens the sign page from there
        // with its own answer.
        tap(menu().btnBackObj);
        ASSERT_TRUE(until(S::STATE_MAIN));
    }
}

TEST_F(MenuEntertainmentSignTest, SigningTodayBurstsOnlyTheNewlySignedDay) {
    openSign({0}, 2, 1);
    answer(Networking::ACTION_SIGN_IN, success());
    tapDay(2);
    EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), 1);
    ASSERT_TRUE(popupUp());
    // The request counts days from 1, so the third day, tapped as 2, goes out as 3.
    EXPECT_EQ(payloadOf(Networking::ACTION_SIGN_IN)["day"].asInt(), 3);
    EXPECT_EQ(popup().message(), text(CONST::TEXT_SIGN_REWARD));
    EXPECT_EQ(marks(), "SBY....") << "the page never marks a day itself";

    // Closing the reward popup sets off the re-query, so its answer has to be scripted before the
    // press.
    answer(Networking::ACTION_SIGN_INFO, signAnswer({0, 2}, 2, 1));
    account().coin = 888;
    popup().press(0);
    ASSERT_TRUE(until(S::STATE_SIGN));
    EXPECT_EQ(count(Networking::ACTION_SIGN_INFO), 2u);
    EXPECT_EQ(marks(), "SBS....");
    // Day 0 was already signed when the page opened and must not burst again; only the day that
    // the new answer adds does.
    EXPECT_EQ(bursting(), std::vector<int>{2});
    EXPECT_EQ(sounds->count(CONST::SFX_STAR_GET), 1);
    runFor(1);
    EXPECT_EQ(hub->coinLabel->text(), "888");
}

TEST_F(MenuEntertainmentSignTest, AfterAFailedReQueryNoDayBursts) {
    openSign({}, 1, 0);
    answer(Networking::ACTION_SIGN_IN, success());
    tapDay(1);
    ASSERT_TRUE(popupUp());
    // The signing itself has succeeded; only the query after it is refused. The first press closes
    // the reward popup and the second the refusal's message.
    answer(Networking::ACTION_SIGN_INFO, refusal("sign_info_9"));
    popup().press(0);
    ASSERT_TRUE(popupUp()) << "the server client's message";
    popup().press(0);
    ASSERT_TRUE(until(S::STATE_SIGN));
    EXPECT_TRUE(bursting().empty());
    EXPECT_EQ(marks(), ".Y.....") << "redrawn from what is held";
}

TEST_F(MenuEntertainmentSignTest, DaysThatTakeNoTap) {
    struct Case {
        const char* name;
        std::vector<int> signedDays;
        int today;
        int resigns;
        int day;
    };
    // The first row is today with its stamp, the second lies after today, the third is missed with
    // no re-sign left, and the last was signed earlier although re-signs remain.
    const Case cases[] = {
        {"today already signed", {3}, 3, 2, 3},
        {"a later day", {}, 3, 2, 5},
        {"a missed day without re-signs", {}, 3, 0, 1},
        {"an earlier signed day", {1}, 3, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openSign(c.signedDays, c.today, c.resigns);
        // All requests are counted, not one action, so a tap that sent anything at all would be
        // noticed.
        const size_t requests = web().requests().size();
        tapDay(c.day);
        // Leaves a second for a late popup, request or sound to turn up before the checks.
        runFor(1);
        EXPECT_EQ(web().requests().size(), requests);
        EXPECT_FALSE(popup().open());
        EXPECT_TRUE(sounds->plays.empty());
        EXPECT_EQ(menu().state(), S::STATE_SIGN);
        tap(menu().btnBackObj);
        ASSERT_TRUE(until(S::STATE_MAIN));
    }
}

TEST_F(MenuEntertainmentSignTest, ReSigningAMissedDayCostsCoins) {
    struct Case {
        int coins;
        int answer; // -1: the popup has OK only
        bool sent;
    };
    // A re-sign needs 5000 coins: 4999 gets a notice with OK only, while exactly 5000 gets the
    // question. Answer 0 is Yes and 1 is No, so the third row can afford it but declines.
    const Case cases[] = {{4999, -1, false}, {5000, 0, true}, {5000, 1, false}, {90000, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, answer " + std::to_string(c.answer));
        // The menu is opened afresh for each case, and the re-sign requests counted below are
        // those of one case: 0, 1, 0 and 1.
        openMenu();
        openSign({0}, 4, 2);
        account().coin = c.coins;
        const size_t requests = web().requests().size();
        tapDay(2);
        ASSERT_TRUE(popupUp());
        if (c.answer < 0) {
            EXPECT_EQ(popup().message(), text(CONST::TEXT_SIGN_RESIGN_COIN));
            EXPECT_EQ(popup().buttons(), std::vector<std::string>{text(CONST::TEXT_BTN_OK)});
        } else {
            EXPECT_EQ(popup().message(), text(CONST::TEXT_SIGN_RESIGN_WARNING));
            EXPECT_EQ(popup().buttons(),
                      (std::vector<std::string>{text(CONST::TEXT_BTN_YES), text(CONST::TEXT_BTN_NO)}));
        }
        EXPECT_EQ(web().requests().size(), requests) << "nothing sent before the answer";
        if (c.sent) {
            // Both answers wait before Yes is pressed: one for the re-sign, one for the query that
            // follows the reward popup. The second shows day 2 signed and the re-signs down from 2
            // to 1.
            answer(Networking::ACTION_SIGN_RESIGN, success());
            answer(Networking::ACTION_SIGN_INFO, signAnswer({0, 2}, 4, 1));
        }
        // With OK as the only button, -1 stands for pressing button 0.
        popup().press(c.answer < 0 ? 0 : c.answer);
        EXPECT_EQ(count(Networking::ACTION_SIGN_RESIGN), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(payloadOf(Networking::ACTION_SIGN_RESIGN)["day"].asInt(), 3);
            ASSERT_TRUE(popupUp());
            EXPECT_EQ(popup().message(), text(CONST::TEXT_SIGN_REWARD));
            popup().press(0);
            ASSERT_TRUE(until(S::STATE_SIGN));
            EXPECT_EQ(bursting(), std::vector<int>{2});
        } else {
            EXPECT_TRUE(until(S::STATE_SIGN, 1));
            // Declining and being short of coins leave the same page: day 2 is still re-signable
            // and no day has gained a stamp.
            EXPECT_EQ(marks(), "SBBBY..");
        }
    }
}

TEST_F(MenuEntertainmentSignTest, AFailedSignKeepsThePageAndItsMarks) {
    openSign({}, 0, 0);
    // This refusal is shown with the sign page's own error text, and after it the page stays as it
    // was.
    answer(Networking::ACTION_SIGN_IN, refusal(Networking::ERROR_SIGN_CANNOT_SIGN));
    tapDay(0);
    ASSERT_TRUE(popupUp());
    EXPECT_EQ(popup().message(), text(CONST::TEXT_SIGN_ERROR));
    popup().press(0);
    EXPECT_TRUE(until(S::STATE_SIGN, 1));
    EXPECT_EQ(marks(), "Y......");
    // The one query counted is the page's opening.
    EXPECT_EQ(count(Networking::ACTION_SIGN_INFO), 1u) << "no re-query";
}

} // namespace
} // namespace quiz::test
