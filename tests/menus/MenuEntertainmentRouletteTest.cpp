// The lucky wheel page through the real hub: the start's gates, the draw request, the stop's
// arithmetic and where the disc comes to rest, the result panel, the spin's deafness to the bar, a
// drawn slot off the wheel, and the re-query after a spin.
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/core/Math.h"
#include "engine/render/ClipAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/PlayTween.h"
#include "tests/menus/TapPagesFixture.h"
#include "tests/support/UiPointer.h"

#include <cmath>

namespace quiz::test {
namespace {

using S = MenuEntertainment;
// The loop heard while the disc turns. The tests take loopPlaying(kSpinLoop) as the sign that a
// spin is still on: it must play once the draw is answered and be silent when the disc has come to
// rest.
constexpr const char* kSpinLoop = "Sound/space1";

class MenuEntertainmentRouletteTest : public TapPagesFixture {
protected:
    // The defaults clear both gates of the start, which open at level 5 and at 5 diamonds. Both
    // values are set before the page opens.
    void openWheel(int level = 20, int diamonds = 100) {
        openMenu();
        sys().level(level);
        sys().diamond(diamonds);
        openRoulette(someSlots());
    }
    // The signed step from one angle to the next, the shorter way round.
    static float step(float from, float to) {
        // Adding 540, a turn and a half, keeps the dividend positive for angles within one turn;
        // taking 180 off brings the result to between -180 and 180. From 350 to 10 fmod leaves
        // 200, so 20; from 10 to 350 it leaves 160, so -20. An exact half turn comes out as -180.
        float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
        // std::fmod keeps the sign of its dividend, so a difference below -540 lands under -180
        // and needs one turn added: from 600 to 0, -60 becomes -240 and then 120.
        return d < -180 ? d + 360 : d;
    }
    eng::Object& disc() const { return *menu().rouletteRotateObj; }
    // The kind shown of a triple of icons: 0 diamond, 1 coin, 2 heart, -1 when not exactly one shows.
    int kindShown(eng::Object* diamond, eng::Object* coin, eng::Object* heart) const {
        const bool on[] = {diamond->activeSelf(), coin->activeSelf(), heart->activeSelf()};
        // The bools add up as ints, so the sum counts the icons showing. The -1 equals no expected
        // kind, so no icon or two icons at once fail any comparison.
        if (on[0] + on[1] + on[2] != 1) return -1;
        return on[0] ? 0 : on[1] ? 1 : 2;
    }
    int resultKind() const {
        return kindShown(menu().rouletteGetIconDiamond.get(), menu().rouletteGetIconCoin.get(),
                         menu().rouletteGetIconHeart.get());
    }
    int slotKind(int k) const {
        return kindShown(menu().rouletteIconDiamond[k].get(), menu().rouletteIconCoin[k].get(),
                         menu().rouletteIconHeart[k].get());
    }
};

TEST_F(MenuEntertainmentRouletteTest, TheStartsGatesAndTheDrawRequest) {
    struct Case {
        int level, diamonds;
        const char* textKey;
        bool confirms;
    };
    // Each gate is tried one below its limit: level 4 with plenty of diamonds, then level 5 with 4
    // diamonds. The last row sits exactly on both limits and gets the confirmation instead of a
    // refusal.
    const Case cases[] = {
        {4, 100, CONST::TEXT_ROULETTE_LEVEL_LESS, false},
        {5, 4, CONST::TEXT_ROULETTE_NOT_ENOUGH_DIA, false},
        {5, 5, CONST::TEXT_ROULETTE_INFO, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.diamonds));
        openMenu();
        sys().level(c.level);
        sys().diamond(c.diamonds);
        // 41 is the id that the draw request has to carry back, and 3 is the number put into the
        // confirmation's text.
        openRoulette(someSlots(), 41, 3);
        tap(menu().btnRouletteStartObj);
        EXPECT_EQ(sounds->count(CONST::SFX_BTN_STRONG), 1);
        ASSERT_TRUE(popupUp());
        const std::string shown = text(c.textKey);
        EXPECT_EQ(popup().message(), c.confirms ? Networking::replaced(shown, "3") : shown);
        EXPECT_EQ(popup().buttons().size(), c.confirms ? 2u : 1u);
        popup().press(c.confirms ? 1 : 0); // Cancel, or the only OK
        EXPECT_TRUE(until(S::STATE_ROULETTE, 1));
        EXPECT_EQ(count(Networking::ACTION_ROULETTE_PLAY), 0u);
        // The confirming row has been cancelled once by now with nothing sent, so the single
        // request counted below comes from the second tap and its confirmation.
        if (!c.confirms) continue;

        answer(Networking::ACTION_ROULETTE_PLAY, rouletteDraw(1));
        tap(menu().btnRouletteStartObj);
        ASSERT_TRUE(popupUp());
        popup().press(0);
        ASSERT_TRUE(until(S::STATE_ROULETTE_ROTATING, 1));
        ASSERT_EQ(count(Networking::ACTION_ROULETTE_PLAY), 1u);
        const eng::Json sent = payloadOf(Networking::ACTION_ROULETTE_PLAY);
        ASSERT_NE(sent.find("id"), nullptr);
        EXPECT_TRUE(sent.find("id")->isNumber());
        EXPECT_EQ(sent.find("id")->asInt(), 41);
        EXPECT_TRUE(loopPlaying(kSpinLoop));
    }
}

// The disc is held at z by the test for the tap, so that the stop starts from a known angle.
TEST_F(MenuEntertainmentRouletteTest, TheStopTurnsOnByTheArithmeticAndRestsOnTheDrawnSlot) {
    // k is the drawn slot counted from 0, z the angle the disc is held at, d the signed turn
    // expected from there and duration the seconds it may take.
    struct Case {
        int k;
        float z;
        float d;
        float duration;
    };
    // The turn is k * 45 + 22.5 - z - 720, and its time is the turn's size over 140 degrees a
    // second, at most 4 seconds. Slot 7 from 0: 337.5 - 720 = -382.5, about 2.73 seconds. Slot 0
    // from 0: 22.5 - 720 = -697.5, which would need 4.98 seconds and is held to 4.
    const Case cases[] = {
        {0, 0, -697.5f, 4},
        {7, 0, -382.5f, 382.5f / 140},
        {3, 200, 157.5f - 200 - 720, 4},
        {5, 359.5f, 247.5f - 359.5f - 720, 4},
        {6, 300, 292.5f - 300 - 720, 727.5f / 140 > 4 ? 4 : 727.5f / 140},
    };
    openWheel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        // The server numbers the slots from 1 and the page's lists count from 0.
        spin(c.k + 1);
        runFor(1.3f);
        // The running spin has to end before the angle is set, or it would turn the disc on from
        // z.
        CocosAction::StopAllActions(&disc());
        disc().transform().setLocalEulerAngles({0, 0, c.z});
        sounds->plays.clear();
        UiPointer pointer(e());
        // Press and release are separate here so that the angle can be read in between: the press
        // alone must leave the disc at z.
        pointer.press(*menu().btnClickDetectObj);
        float previous = discZ();
        EXPECT_NEAR(previous, c.z, 0.01f);
        pointer.release(); // the stop
        frame();
        EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), 1);
        // The turn is summed frame by frame because two angles alone cannot show whole turns. The
        // sum is right only while each step stays under half a turn, which the limit of 40 on the
        // biggest step confirms.
        float turned = step(previous, discZ());
        float biggest = std::abs(turned);
        previous = discZ();
        int frames = 2;
        // Six seconds of frames outlast the longest stop of 4, so a disc that never rests ends in
        // failed checks and not in an endless loop.
        while (loopPlaying(kSpinLoop) && frames < 6 * 60) {
            frame();
            const float by = step(previous, discZ());
            EXPECT_LE(by, 0.001f) << "always the same way";
            biggest = std::max(biggest, std::abs(by));
            turned += by;
            previous = discZ();
            ++frames;
        }
        EXPECT_LT(biggest, 40) << "no jump";
        EXPECT_NEAR(static_cast<float>(frames) / 60, c.duration, 4.0f / 60);
        EXPECT_NEAR(turned, c.d, 0.05f);
        // Eight slots of 45 degrees make the circle, and 22.5 is half a slot, so the disc rests at
        // the middle of one: slot 3 at 157.5.
        EXPECT_NEAR(std::abs(step(c.k * 45 + 22.5f, discZ())), 0, 0.01f);
        EXPECT_TRUE(active(menu().rouletteGetObj));
        EXPECT_EQ(resultKind(), c.k % 3) << "the drawn slot's kind";
        EXPECT_EQ(menu().rouletteGetValueLabel->text(), std::to_string(10 + c.k));
        // The page queries the wheel again after the result, and the next case can only start once
        // that has brought it back to STATE_ROULETTE.
        answer(Networking::ACTION_ROULETTE_INFO, rouletteInfo(7, 3, someSlots()));
        ASSERT_TRUE(until(S::STATE_ROULETTE, 6));
        sounds->plays.clear();
    }
}

TEST_F(MenuEntertainmentRouletteTest, TapsAtOtherMomentsOfTheSpinRestOnTheDrawnSlot) {
    openWheel();
    // Here the angle at the tap is whatever the spin has reached, so no turn or duration is
    // computed: only the direction, the absence of a jump and the resting place are checked.
    const struct {
        int k;
        float spinFor;
    } cases[] = {{2, 0.4f}, {4, 1.9f}, {1, 2.55f}, {7, 4.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        spin(c.k + 1);
        runFor(c.spinFor);
        float before = discZ();
        tapPage();
        EXPECT_LT(std::abs(step(before, discZ())), 40) << "no jump at the tap";
        before = discZ();
        for (int f = 0; f < 5 * 60 && loopPlaying(kSpinLoop); ++f) {
            frame();
            EXPECT_LE(step(before, discZ()), 0.001f) << "always the same way";
            before = discZ();
        }
        // Tells a disc that came to rest from a loop that merely used up its five seconds of
        // frames.
        EXPECT_FALSE(loopPlaying(kSpinLoop));
        EXPECT_NEAR(std::abs(step(c.k * 45 + 22.5f, discZ())), 0, 0.01f);
        EXPECT_EQ(resultKind(), c.k % 3);
        answer(Networking::ACTION_ROULETTE_INFO, rouletteInfo(7, 3, someSlots()));
        ASSERT_TRUE(until(S::STATE_ROULETTE, 6));
    }
}

TEST_F(MenuEntertainmentRouletteTest, WhileTheDiscSpinsTheBarAndBackChangeNothing) {
    openWheel();
    spin(3);
    runFor(0.5f);
    // Cleared after the spin has begun, so that the empty list below proves that none of the five
    // inputs made a sound.
    sounds->plays.clear();
    tap(menu().btnBackObj);
    backKey();
    tap(hub->btnMenuHomeObj);
    tap(hub->btnMenuMissionObj);
    tap(hub->btnMenuEntertainmentObj);
    runFor(1);
    EXPECT_EQ(menu().state(), S::STATE_ROULETTE_ROTATING);
    EXPECT_EQ(top(), "MenuEntertainment");
    EXPECT_TRUE(active(menu().roulettePageObj));
    EXPECT_TRUE(loopPlaying(kSpinLoop));
    EXPECT_TRUE(sounds->plays.empty());
    const float z = discZ();
    frame();
    // The state and the loop could both hold with a disc standing still, so the angle is compared
    // across one frame as well.
    EXPECT_GT(std::abs(step(z, discZ())), 1) << "still turning";
}

TEST_F(MenuEntertainmentRouletteTest, ADrawnSlotOffTheWheelStopsTheDiscAndAsksForTheWheelAgain) {
    // The slots run from 1 to 8; these are the numbers just outside either end.
    for (int drawSlot : {0, 9}) {
        SCOPED_TRACE(drawSlot);
        openWheel();
        spin(drawSlot);
        runFor(1);
        // Emptied here so that the one line expected below can only come from this stop.
        e().log().clear();
        const size_t queries = count(Networking::ACTION_ROULETTE_INFO);
        // Values from 50 up differ from those of the wheel on show, so a first label of 50 proves
        // that the new answer was laid out.
        answer(Networking::ACTION_ROULETTE_INFO, rouletteInfo(8, 3, someSlots(50)));
        tapPage();
        const float z = discZ();
        runFor(0.5f);
        EXPECT_NEAR(std::abs(step(z, discZ())), 0, 0.01f) << "stopped where it was";
        EXPECT_FALSE(active(menu().rouletteGetObj));
        EXPECT_FALSE(loopPlaying(kSpinLoop));
        EXPECT_EQ(e().log().lines().size(), 1u);
        EXPECT_TRUE(e().log().contains("slot"));
        ASSERT_TRUE(until(S::STATE_ROULETTE, 5));
        EXPECT_EQ(count(Networking::ACTION_ROULETTE_INFO), queries + 1);
        EXPECT_EQ(menu().rouletteValueLabel[0]->text(), "50");
    }
}

TEST_F(MenuEntertainmentRouletteTest, ASuccessfulRequeryLaysOutTheNewWheelAndAFailedOneLeaves) {
    openWheel();
    TapPagesFixture::Slots next = someSlots(200);
    // By the k % 3 pattern slot 4 would be a coin worth 204. The odd one out shows that kind and
    // value are both taken from the new answer.
    next[4] = {"diamond", 999};
    spin(5);
    runFor(1);
    answer(Networking::ACTION_ROULETTE_INFO, rouletteInfo(9, 4, next));
    tapPage();
    // The first query was the page's opening and the second is the re-query. The time measured
    // next runs from the second to the moment the wheel is ready again, which is the length of the
    // opening clip.
    ASSERT_TRUE(e().runUntil([&] { return count(Networking::ACTION_ROULETTE_INFO) == 2; }, 10 * 60));
    const float back = secondsUntil([&] { return menu().state() == S::STATE_ROULETTE; }, 3);
    EXPECT_NEAR(back, menu().rouletteAnimation->length(CONST::ANIME_ROULETTE_OPEN), 3.0f / 60);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(menu().rouletteValueLabel[k]->text(), std::to_string(next[k].second)) << k;
        EXPECT_EQ(slotKind(k), k == 4 ? 0 : k % 3) << k;
    }
    EXPECT_TRUE(menu().rouletteItemTween->object().activeSelf());
    for (const auto& particle : menu().rouletteItemParticle) EXPECT_TRUE(particle->isPlaying());

    spin(2);
    runFor(1);
    answer(Networking::ACTION_ROULETTE_INFO, refusal("entertainment_lucky_wheel_info_1"));
    tapPage();
    // A refused query brings up a popup, which has to be pressed away before the page can leave
    // for the main one.
    ASSERT_TRUE(untilPressingPopups(S::STATE_MAIN, 12));
    EXPECT_FALSE(active(menu().roulettePageObj));
    EXPECT_TRUE(active(menu().mainPageObj));
    EXPECT_EQ(menu().titleLabel->text(), text(CONST::TEXT_ENTERTAINMENT_TITLE));
}

TEST_F(MenuEntertainmentRouletteTest, BackLeavesAfterTheClosingClip) {
    openWheel();
    tap(menu().btnBackObj);
    ASSERT_TRUE(
        e().runUntil([&] { return menu().rouletteAnimation->isPlaying(CONST::ANIME_ROULETTE_CLOSE); }, 60));
    // Timed from the first frame in which the clip is seen playing, so a state that changed before
    // the clip had ended would give a shorter time and fail.
    const float left = secondsUntil([&] { return menu().state() == S::STATE_MAIN; }, 5);
    EXPECT_GT(left, menu().rouletteAnimation->length(CONST::ANIME_ROULETTE_CLOSE));
    EXPECT_FALSE(active(menu().roulettePageObj));
    EXPECT_FALSE(active(menu().rouletteGetObj));
}

} // namespace
} // namespace quiz::test
