// The heroine panel through the real hub scene, logged in over the scripted server and opened with the
// hub's heroine button: the potions' checks, popups and requests, the three outcomes of a potion, the
// level gauge, level 100, the gauge drain, the timed reward, the costume commands entered as gestures,
// and the winks.
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Random.h"
#include "engine/desktop/SceneDrawer.h"
#include "engine/desktop/Screenshot.h"
#include "engine/desktop/SpritePalette.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/RequiredFields.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweener.h"
#include "menus/MenuWorld.h"
#include "sdk/Tamberlyn2.h"
#include "tests/menus/GameMenuFixture.h"
#include "tests/support/PopupDriver.h"
#include "tests/support/UiPointer.h"
#include "toolkit/GTouch.h"
#include "toolkit/GTouchScroll.h"
#include "toolkit/GimmickDetector.h"

#include <SDL.h>
#include <cmath>
#include <fstream>
#include <set>

namespace quiz::test {
namespace {

using G = GimmickDetector;

// Polls before a potion's answer arrives: after its popup has closed, so that a test knows its frame.
constexpr int kLateAnswer = 90;

// The heroine's state as the server sends it.
struct Heroine {
    // Total experience is kept beside rank and level, and `at` derives it from them so that the
    // three agree. heroineJson sends rank under the key "base" and gage under "uncollect_exp".
    int rank = 1;
    int level = 1;
    std::int64_t exp = 0;
    int gage = 0;
    // The reward label reads its countdown in seconds, so 100 leaves the reward closed in tests
    // that run for less than that.
    int nextReward = 100;
};

std::string heroineJson(const Heroine& h) {
    return "{\"base\":" + std::to_string(h.rank) + ",\"level\":" + std::to_string(h.level) +
           ",\"exp\":" + std::to_string(h.exp) + ",\"uncollect_exp\":" + std::to_string(h.gage) +
           ",\"next_reward_time\":" + std::to_string(h.nextReward) + "}";
}

// The experience of a rank and level as the game reads it back.
Heroine at(int rank, int level, int gage = 0) {
    // GetSylaExp(rank, level) is the total at which that level ends, so passing level - 1 gives
    // the level's first point. For example, at(1, 3) holds GetSylaExp(1, 2), which the panel shows
    // as level 3 with 0%.
    return {rank, level, GameSystem::GetSylaExp(rank, level - 1), gage, 100};
}

class MenuWorldPanelTest : public GameMenuFixture {
protected:
    void SetUp() override {
        GameMenuFixture::SetUp();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test body loads the hub.
        std::ofstream(dir / "sound-manifest.json")
            << R"({"Sound/button1": 0.3, "Sound/button3": 0.4, "Sound/decision4": 0.3, "Sound/bgm_menu": 60,)"
            << R"( "Sound/LevelUp_03A": 1, "Sound/Levelup_01B": 1, "Sound/magic-stick1": 1})";
    }

    // The hub for a level-5 player, then the heroine's button with `h` as the server's answer, until the
    // panel is in. `fill` runs before the hub's first frame.
    void openPanel(const Heroine& h, const std::function<void()>& fill = {}) {
        // The lambda prepares the player before the hub's first frame. The level is exactly the
        // one that opens the heroine's button, so the tap below is accepted. Tests with several
        // cases come through here once per case and get a fresh hub each time.
        load([&](GameMenu& hubMenu) {
            Tamberlyn2::GetGameData()->level = MenuWorld::SYLA_OPEN_LEVEL;
            hubMenu.menuMission = mission = slotMenu(hubMenu, "MenuMission");
            if (fill) fill();
        });
        world = hub->menuWorld.get();
        ASSERT_NE(world, nullptr);
        runFor(0.1f);
        // The answer has to be queued before the tap, because the tap is what sends the info
        // request.
        answer(Networking::ACTION_SYLA_INFO, success(json(heroineJson(h))));
        tap(*world->btnBattleObj);
        ASSERT_TRUE(e().runUntil([&] { return world->state() == MenuWorld::WORLD_SYLA; }, 600));
        // Drops the sounds of the hub's start and of the heroine's button, so that a test's counts
        // begin with the open panel.
        sounds->plays.clear();
    }
    // The extra frame lets the effect of the press show before the caller checks it. Tests that
    // need the bare press use UiPointer directly.
    void tap(const eng::Object& target) {
        UiPointer(e()).tap(target);
        frame();
    }
    // Takes the potion's number from 1 to 4, not an index; another number would read outside the
    // table. Pointers to members are used so that the lookup goes through the current `world`.
    eng::Object& potion(int n) const {
        const eng::Ref<eng::Object> MenuWorld::*potions[] = {&MenuWorld::btnSylaPotion01Obj, &MenuWorld::btnSylaPotion02Obj,
                                                              &MenuWorld::btnSylaPotion03Obj, &MenuWorld::btnSylaPotion04Obj};
        return *(world->*potions[n - 1]);
    }
    // An object without a Button component counts as not enabled instead of failing.
    static bool enabled(const eng::Object& button) {
        const auto* b = button.getComponent<ui::Button>();
        return b && b->enabled();
    }
    // The group whose tweeners a trigger's target is playing now, else -1.
    static int playingGroup(const ui::PlayTween* trigger) {
        // -1 stands both for a trigger without a target and for a target at rest. An enabled
        // tweener is taken as a playing one, and the first found decides the group.
        if (!trigger || !trigger->tweenTarget) return -1;
        for (const ui::Tweener* t : trigger->tweenTarget->getComponents<ui::Tweener>())
            if (t->enabled()) return t->tweenGroup;
        return -1;
    }
    // Triggers 0 to 3 belong to the figures of ranks 1 to 4. Triggers 4 to 7 belong to the four
    // costumes of rank 5, so costume 2 is trigger 6. `at` throws for an index beyond the list.
    int playingGroup(int trigger) const { return playingGroup(world->sylaCharaEmotions.at(static_cast<size_t>(trigger)).get()); }
    // Frames until `done` holds (at most ten seconds); true when it did.
    bool until(const std::function<bool()>& done) { return e().runUntil(done, 600); }
    // A snapshot for comparing before and after; the order matters only in that both sides come
    // from this method.
    std::vector<std::string> panelTexts() const {
        return {world->sylaExpLabel->text(), world->sylaLevelLabel->text(), world->sylaMaxLevelLabel->text()};
    }

    // Not owned: it points into the hub and is set anew by each openPanel, so a pointer or
    // reference taken from it should not be kept across a second call.
    MenuWorld* world = nullptr;
    TestSubMenu* mission = nullptr;
};

TEST_F(MenuWorldPanelTest, ThePotionsCheckTheWalletThenAskAndSendOnlyOnYes) {
    // `type` has two uses: its text is the expected "type" in the request, and null means that no
    // request may be sent at all.
    struct Case {
        const char* name;
        int potion, coins, diamonds;
        const char* text;
        int press;         // 0 Yes or OK, 1 No
        const char* type;  // the charge sent, or null
    };
    // The wallets sit on both sides of each price: 999 and 1000, 9999 and 10000, 9 and 10. The
    // other currency is set so that it cannot help: 50 diamonds do not buy the large potion, and
    // the diamond potion is bought with 0 coins.
    const Case cases[] = {
        {"small, 999 coins", 1, 999, 0, CONST::TEXT_SYLA_POTION_COIN, 0, nullptr},
        {"small, 1000 coins", 1, 1000, 0, CONST::TEXT_SYLA_POTION_01, 0, "few_coin"},
        {"small, declined", 1, 1000, 0, CONST::TEXT_SYLA_POTION_01, 1, nullptr},
        {"large, 9999 coins", 2, 9999, 50, CONST::TEXT_SYLA_POTION_COIN, 0, nullptr},
        {"large, 10000 coins", 2, 10000, 0, CONST::TEXT_SYLA_POTION_02, 0, "more_coin"},
        {"diamond, 9 diamonds", 3, 99999, 9, CONST::TEXT_SYLA_POTION_DIAMOND, 0, nullptr},
        {"diamond, 10 diamonds", 3, 0, 10, CONST::TEXT_SYLA_POTION_03, 0, "diamond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same state serves as login and as the charge's answer, so the cases differ only in
        // wallet, potion and button.
        const Heroine h = at(1, 3);
        openPanel(h);
        sys().coin(c.coins);
        sys().diamond(c.diamonds);
        answer(Networking::ACTION_SYLA_CHARGE, success(json(heroineJson(h))));
        tap(potion(c.potion));
        EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), 1);
        // The panel is already locked one frame after the tap, before the popup has opened, so a
        // second press in between finds it busy.
        EXPECT_EQ(world->state(), MenuWorld::WORLD_ANIMATING);
        PopupDriver popup(e());
        ASSERT_TRUE(until([&] { return popup.open(); }));
        EXPECT_EQ(popup.message(), sys().getText(c.text));
        // Wrapping the constant in std::string compares the contents; two plain character pointers
        // would be compared by address. A text that is not one of the two refusals is a question
        // and needs both buttons.
        const bool asks = c.text != std::string(CONST::TEXT_SYLA_POTION_COIN) &&
                          c.text != std::string(CONST::TEXT_SYLA_POTION_DIAMOND);
        const std::vector<std::string> yesNo{sys().getText(CONST::TEXT_BTN_YES), sys().getText(CONST::TEXT_BTN_NO)};
        const std::vector<std::string> ok{sys().getText(CONST::TEXT_BTN_OK)};
        EXPECT_EQ(popup.buttons(), asks ? yesNo : ok);
        ASSERT_TRUE(popup.press(c.press));
        ASSERT_TRUE(until([&] { return world->state() == MenuWorld::WORLD_SYLA; }));
        // The expected 0 after a case that sent a request relies on the count starting over with
        // each openPanel.
        EXPECT_EQ(count(Networking::ACTION_SYLA_CHARGE), c.type ? 1u : 0u);
        if (c.type) {
            EXPECT_EQ(payloadOf(Networking::ACTION_SYLA_CHARGE).find("type")->asString(), c.type);
        }
        EXPECT_EQ(count(Networking::ACTION_SYLA_USE_GAGE), 0u);
    }
}

TEST_F(MenuWorldPanelTest, TheGaugePotionIsOpenOnlyWithAGaugeAndThenCollects) {
    // 0 is the closed case and 4000 the open one. The fill is the gauge over GetSylaGageMax,
    // compared as floats because an integer division would give 0 for a partly filled gauge.
    for (const int gage : {0, 4000}) {
        SCOPED_TRACE(gage);
        openPanel(at(1, 3, gage));
        EXPECT_EQ(enabled(potion(4)), gage > 0);
        EXPECT_NEAR(world->sylaGageSprite->fillAmount(),
                    static_cast<float>(gage) / static_cast<float>(sys().GetSylaGageMax()), 1e-5f);
        tap(potion(4));
        PopupDriver popup(e());
        if (gage == 0) {
            // Half a second gives a popup time to appear, so its absence means that the tap was
            // ignored and not merely that it was checked too early.
            runFor(0.5f);
            EXPECT_FALSE(popup.open());
            EXPECT_EQ(world->state(), MenuWorld::WORLD_SYLA);
            EXPECT_EQ(count(Networking::ACTION_SYLA_USE_GAGE), 0u);
            continue;
        }
        ASSERT_TRUE(until([&] { return popup.open(); }));
        EXPECT_EQ(popup.message(), sys().getText(CONST::TEXT_SYLA_POTION_04));
        // Queued after the popup has opened but before Yes, since it is Yes that sends the
        // request.
        answer(Networking::ACTION_SYLA_USE_GAGE, success());
        ASSERT_TRUE(popup.press(0));
        ASSERT_TRUE(until([&] { return world->state() == MenuWorld::WORLD_SYLA; }));
        EXPECT_EQ(count(Networking::ACTION_SYLA_USE_GAGE), 1u);
    }
}

TEST_F(MenuWorldPanelTest, AFailedPotionAnswerChangesNoLabelAndFreesThePanel) {
    openPanel(at(1, 3));
    // Taken before the purchase, so that it holds the labels which the refused potion must leave
    // alone.
    const std::vector<std::string> before = panelTexts();
    sys().coin(5000);
    answer(Networking::ACTION_SYLA_CHARGE, refusal("entertainment_magic_tree_pay_1"));
    tap(potion(1));
    PopupDriver popup(e());
    ASSERT_TRUE(until([&] { return popup.open(); }));
    ASSERT_TRUE(popup.press(0));
    // Waiting for the request itself shows that the refusal was really met, and that the unchanged
    // labels do not come from a press that sent nothing.
    ASSERT_TRUE(until([&] { return count(Networking::ACTION_SYLA_CHARGE) == 1; }));
    runFor(0.5f);
    if (popup.open()) popup.press(0); // the server client's own error message
    ASSERT_TRUE(until([&] { return world->state() == MenuWorld::WORLD_SYLA; }));
    // An accepted potion counts up for a while and changes the figure about 2 seconds after its
    // answer. Waiting 2.5 seconds would show a change that started late.
    runFor(2.5f);
    EXPECT_EQ(panelTexts(), before);
    EXPECT_EQ(sounds->count(CONST::SFX_SYLA_POTION), 0);
}

// The three outcomes of a potion's answer: the sound, the effects, the emotion and, for a new rank, the
// change of figure after the count-up and its wait.
TEST_F(MenuWorldPanelTest, APotionsAnswerPlaysTheEffectOfWhatItChanged) {
    // `before` is the login state and `after` the server's answer. The expected sound also marks
    // the frame in which the answer arrives, so each case needs the right one to go on.
    struct Case {
        const char* name;
        Heroine before, after;
        const char* sound;
        bool levelUp;   // the rank's animation and particles
        bool burst;     // the big burst
        int group;      // the new figure's emotion
    };
    const Heroine start = at(1, 3);
    Heroine sameLevel = start;
    // Adds half of level 3's span. If the level ran from 200 to 300, the answer would hold 250:
    // more experience, but the same level.
    sameLevel.exp += (GameSystem::GetSylaExp(1, 3) - start.exp) / 2;
    const Case cases[] = {
        {"same level", start, sameLevel, CONST::SFX_SYLA_POTION, false, true, MenuWorld::EMOTION_SMILE_01},
        {"one level up", start, at(1, 4), CONST::SFX_SYLA_LEVEL_UP, true, false, MenuWorld::EMOTION_SMILE_02},
        {"rank 1 to 2", at(1, 14), at(2, 1), CONST::SFX_SYLA_RANK_UP, true, true, MenuWorld::EMOTION_SMILE_02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openPanel(c.before);
        sys().coin(5000);
        const int rank = c.after.rank;
        const std::string startPercent = world->sylaExpLabel->text();
        // The delay places the answer after the popup's close. The sound count can then be seen at
        // 0 first, and the change to 1 gives the exact frame from which the times below are
        // measured.
        answer(Networking::ACTION_SYLA_CHARGE, success(json(heroineJson(c.after))), kLateAnswer);
        tap(potion(1));
        PopupDriver popup(e());
        ASSERT_TRUE(until([&] { return popup.open(); }));
        ASSERT_TRUE(popup.press(0));
        ASSERT_EQ(sounds->count(c.sound), 0) << "the answer comes after the popup's close";
        ASSERT_TRUE(until([&] { return sounds->count(c.sound) == 1; })) << "the frame of the answer";
        frame();
        // The trigger is chosen by the new rank, so after a change from rank 1 to 2 it is the
        // second figure's. Indexing by rank - 1 is enough here because no case reaches rank 5,
        // where the costume decides.
        const ui::PlayTween* trigger = world->sylaCharaEmotions[static_cast<size_t>(rank - 1)].get();
        EXPECT_EQ(trigger->tweenGroup, c.group);
        EXPECT_EQ(playingGroup(trigger), c.group);
        EXPECT_EQ(world->sylaLVUpAnimations[static_cast<size_t>(rank - 1)]->activeSelf(), c.levelUp);
        EXPECT_EQ(world->sylaLVUpParticles[static_cast<size_t>(rank - 1)]->isPlaying(), c.levelUp);
        EXPECT_EQ(world->sylaLVUpBigParticle->isPlaying(), c.burst);
        EXPECT_EQ(world->state(), MenuWorld::WORLD_ANIMATING);
        // A set keeps each text once. The start and the end make at most two, so more than two
        // proves that the label passed through values between them.
        std::set<std::string> shown;
        for (int i = 0; i < 60; ++i) {
            shown.insert(world->sylaExpLabel->text());
            frame();
        }
        if (c.before.exp != c.after.exp) {
            EXPECT_GT(shown.size(), 2u) << "the count-up passes values between " << startPercent;
        }
        if (rank != c.before.rank) {
            // Indexes 0 and 1 are fixed because the one case that changes the rank goes from 1 to
            // 2. Another rank case would need them derived from the ranks.
            const eng::Object& old = *world->sylaCharaObjs[0];
            const eng::Object& now = *world->sylaCharaObjs[1];
            EXPECT_TRUE(old.activeSelf()) << "during the count-up";
            EXPECT_NEAR(world->sylaCharaWidgets[0]->alpha(), 0, 1e-4f) << "faded out";
            EXPECT_EQ(playingGroup(world->sylaCharaEmotions[0].get()), -1) << "its smile ended";
            // One frame and then the loop's 60 have passed since the answer, 61/60 or about 1.017
            // seconds, so about 0.883 seconds remain to 1.9. Together with the next step this
            // places the change of figure between 1.9 and 2.1 seconds.
            runFor(1.9f - 61.0f / 60); // 1.9 s after the answer
            EXPECT_TRUE(old.activeSelf());
            runFor(0.2f); // 2.1 s
            EXPECT_FALSE(old.activeSelf());
            EXPECT_TRUE(now.activeSelf());
            EXPECT_NEAR(world->sylaCharaWidgets[1]->alpha(), 1, 1e-4f);
            EXPECT_FALSE(hub->headIconSprites[0]->object().activeSelf());
            EXPECT_TRUE(hub->headIconSprites[1]->object().activeSelf()) << "the header's portrait follows";
        }
        // The effects must be inactive again by the time the panel takes input, so they are
        // checked right after the state returns.
        ASSERT_TRUE(until([&] { return world->state() == MenuWorld::WORLD_SYLA; }));
        EXPECT_FALSE(world->sylaLVUpAnimations[static_cast<size_t>(rank - 1)]->activeSelf());
        EXPECT_FALSE(world->sylaLVUpBigParticle->object().activeSelf());
        EXPECT_EQ(world->sylaLevelLabel->text(), std::to_string(c.after.level));
    }
}

TEST_F(MenuWorldPanelTest, TheLevelGaugeReadsTheLevelThatTheExperienceLiesIn) {
    openPanel(at(1, 1));
    // Beyond 2^24 floats step by 2 or more: a point at a level's edge that a float reading moves across it.
    const auto viaFloat = [](std::int64_t v) { return static_cast<std::int64_t>(static_cast<float>(v)); };
    std::int64_t exact = -1;
    // Searches for a suitable point instead of fixing one, so the test follows the experience
    // table if that changes. The checks on `exact` in both loops end the search at the first hit.
    for (int rank = 3; rank <= 5 && exact < 0; ++rank)
        for (int level = 1; level < GameSystem::GetSylaMaxLevel(rank) && exact < 0; ++level) {
            const std::int64_t top = GameSystem::GetSylaExp(rank, level);
            // Both sides of the edge are tried: top - 1 is the last point of the level and may
            // round up into the next, and top is the first point of the next and may round down.
            // For instance, 16777217 becomes 16777216 as a float.
            for (const std::int64_t v : {top - 1, top})
                if (exact < 0 && v > (1 << 24) && GameSystem::GetSylaLevel(viaFloat(v)) != GameSystem::GetSylaLevel(v))
                    exact = v;
        }
    ASSERT_GT(exact, 0) << "no level where a float reading differs";
    // Element 0 is the rank and element 1 the level within it, as the last case uses them.
    const auto exactLevel = GameSystem::GetSylaLevel(exact);

    // The first points of levels 3 and 4. The point halfway between them must read as level 3 with
    // 50%.
    const std::int64_t lo3 = GameSystem::GetSylaExp(1, 2), hi3 = GameSystem::GetSylaExp(1, 3);
    struct Case {
        const char* name;
        std::int64_t exp;
        std::string level, percent, maxLevel;
        // A negative fill marks a case whose percentage and fill are not compared.
        float fill;
    };
    // GetSylaExp(1, 14) already reads as level 1 of rank 2: rank 1 shows a maximum of 15, but the
    // end of its level 14 is the change of rank. Points beyond the cap stay at level 100 and 100%.
    const Case cases[] = {
        {"none", 0, "1", "0%", "Max Lv:15", 0},
        {"half of rank 1 level 3", lo3 + (hi3 - lo3) / 2, "3", "50%", "Max Lv:15", 0.5f},
        {"the first point of rank 2", GameSystem::GetSylaExp(1, 14), "1", "0%", "Max Lv:30", 0},
        {"beyond the cap", GameSystem::GetSylaExp(5, 100) + 5000, "100", "100%", "Max Lv:100", 1},
        {"above 2^24, exact", exact, std::to_string(exactLevel[1]), "",
         "Max Lv:" + std::to_string(GameSystem::GetSylaMaxLevel(exactLevel[0])), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls the panel's update directly, so the reading is checked without a server answer, a
        // count-up or an effect.
        world->updateSylaExp(c.exp);
        EXPECT_EQ(world->sylaLevelLabel->text(), c.level);
        EXPECT_EQ(world->sylaMaxLevelLabel->text(), c.maxLevel);
        if (c.fill < 0) continue; // at a level's edge: 0 % or 99 %
        EXPECT_EQ(world->sylaExpLabel->text(), c.percent);
        EXPECT_NEAR(world->sylaExpSprite->fillAmount(), c.fill, 0.01f);
    }
}

TEST_F(MenuWorldPanelTest, AtLevel100NoPotionShowsAndReachingItFadesAllFourTogether) {
    Heroine capped = at(5, 100);
    // `at` gives the first point of level 100; this moves the experience to the level's end, the
    // cap itself.
    capped.exp = GameSystem::GetSylaExp(5, 100);
    openPanel(capped);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(potion(n).activeSelf()) << n;

    Heroine before = at(5, 99);
    openPanel(before);
    sys().coin(5000);
    answer(Networking::ACTION_SYLA_CHARGE, success(json(heroineJson(capped))));
    tap(potion(1));
    PopupDriver popup(e());
    ASSERT_TRUE(until([&] { return popup.open(); }));
    ASSERT_TRUE(popup.press(0));
    // The first button closing marks the start of the fade, from which the two waits below are
    // measured.
    ASSERT_TRUE(until([&] { return !enabled(potion(1)); }));
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(enabled(potion(n))) << "all at once: " << n;
    // The fade takes half a second: at 0.25 the alpha is near 0.5, and at 0.55 the objects are
    // inactive. The tolerance of 0.05 corresponds to 0.025 seconds, about a frame and a half.
    runFor(0.25f);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(potion(n).activeSelf());
        EXPECT_NEAR(potion(n).getComponent<ui::Widget>()->alpha(), 0.5f, 0.05f) << n;
    }
    runFor(0.3f);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(potion(n).activeSelf()) << n;
}

TEST_F(MenuWorldPanelTest, TheGaugeDrainsInASecondAfterTheGaugePotionAndThenItCloses) {
    openPanel(at(1, 3, 6000));
    // The later check compares with this measured value and so does not depend on the gauge's
    // maximum.
    const float full = world->sylaGageSprite->fillAmount();
    ASSERT_GT(full, 0);
    answer(Networking::ACTION_SYLA_USE_GAGE, success(), kLateAnswer);
    tap(potion(4));
    PopupDriver popup(e());
    ASSERT_TRUE(until([&] { return popup.open(); }));
    ASSERT_TRUE(popup.press(0));
    ASSERT_EQ(sounds->count(CONST::SFX_SYLA_POTION), 0) << "the answer comes after the popup's close";
    ASSERT_TRUE(until([&] { return sounds->count(CONST::SFX_SYLA_POTION) == 1; }));
    // Measured from the frame of the answer's sound. Half of a one-second drain leaves half the
    // fill, and the tolerance of 6% allows for 0.06 seconds.
    runFor(0.5f);
    EXPECT_NEAR(world->sylaGageSprite->fillAmount(), full / 2, full * 0.06f);
    // The button stays open while the gauge drains and closes once it is empty, which the checks
    // at 1.05 seconds confirm.
    EXPECT_TRUE(enabled(potion(4)));
    runFor(0.55f);
    EXPECT_FLOAT_EQ(world->sylaGageSprite->fillAmount(), 0);
    EXPECT_FALSE(enabled(potion(4)));
}

TEST_F(MenuWorldPanelTest, TheRewardCountsDownThenOpensByItselfAndPaysOnce) {
    openPanel(at(1, 3), [&] { sys().language(0); });
    // 3725.5 seconds are 1 hour, 2 minutes and 5.5 seconds. The half second keeps the frame that
    // follows from taking the label down to 01:02:04.
    sys().gameSylaNextReward = 3725.5f;
    frame();
    EXPECT_EQ(world->sylaRewardTimeLabel->text(), "01:02:05");
    EXPECT_TRUE(world->sylaRewardTimeLabel->object().activeSelf());
    EXPECT_FALSE(world->sylaRewardClickObj->activeSelf());
    EXPECT_FALSE(enabled(*world->btnSylaRewardObj));
    tap(*world->btnSylaRewardObj);
    EXPECT_EQ(count(Networking::ACTION_SYLA_REWARD), 0u);

    // Three frames' worth of time, with a limit of 30 frames: the reward has to open through its
    // own countdown.
    sys().gameSylaNextReward = 0.05f;
    ASSERT_TRUE(e().runUntil([&] { return world->sylaRewardClickObj->activeSelf(); }, 30)) << "without a press";
    EXPECT_TRUE(world->sylaRewardClickObj->activeSelf());
    EXPECT_FALSE(world->sylaRewardTimeLabel->object().activeSelf());
    EXPECT_TRUE(enabled(*world->btnSylaRewardObj));
    EXPECT_TRUE(world->sylaRewardClickZHTWObj->activeSelf());
    EXPECT_FALSE(world->sylaRewardClickENUSObj->activeSelf());

    // The new countdown of 3600 in the answer is what closes the button again at the end of the
    // test.
    answer(Networking::ACTION_SYLA_REWARD, success(json(R"({"coin":700,"next_reward_time":3600})")));
    tap(*world->btnSylaRewardObj);
    EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), 1);
    PopupDriver popup(e());
    ASSERT_TRUE(until([&] { return popup.open(); }));
    EXPECT_EQ(count(Networking::ACTION_SYLA_REWARD), 1u);
    std::string expected = sys().getText(CONST::TEXT_SYLA_REWARD);
    // The 7 is the length of "[value]". If the text lacked the placeholder, find would return npos
    // and replace would throw, so the test would fail here.
    expected.replace(expected.find("[value]"), 7, "700");
    EXPECT_EQ(popup.message(), expected);
    EXPECT_EQ(popup.buttons(), std::vector<std::string>{sys().getText(CONST::TEXT_BTN_OK)});
    EXPECT_EQ(world->state(), MenuWorld::WORLD_ANIMATING);
    ASSERT_TRUE(popup.press(0));
    EXPECT_EQ(world->state(), MenuWorld::WORLD_SYLA);
    EXPECT_FALSE(enabled(*world->btnSylaRewardObj)) << "the next reward's countdown";
}

TEST_F(MenuWorldPanelTest, InEnglishTheRewardShowsItsEnglishPicture) {
    openPanel(at(1, 3), [&] { sys().language(1); });
    sys().gameSylaNextReward = 0;
    frame();
    // activeInHierarchy also needs the parents to be active, so it shows that the picture can be
    // seen, while activeSelf covers just the object's own switch.
    EXPECT_TRUE(world->sylaRewardClickENUSObj->activeInHierarchy());
    EXPECT_FALSE(world->sylaRewardClickZHTWObj->activeSelf());
    EXPECT_EQ(world->sylaTitleLabel->text(), sys().getText(CONST::TEXT_SYLA_PRINCESS));
    EXPECT_EQ(world->sylaPotionName03Label->text(), sys().getText(CONST::TEXT_SYLA_POTION_NAME_03));
}

// A widget's or touch area's rectangle on the screen, through the camera of its own tree.
struct ScreenRect {
    float left, bottom, right, top;
    // The comparisons are strict, so rectangles that merely share an edge do not overlap, and
    // `contains` likewise leaves out the border.
    bool overlaps(const ScreenRect& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    bool contains(eng::Vec2 p) const { return p.x > left && p.x < right && p.y > bottom && p.y < top; }
};

ScreenRect onScreen(const eng::Object& o, const std::array<eng::Vec3, 4>& corners) {
    const eng::Camera* cam = ui::UICamera::forObject(o)->camera();
    // Starts inside out so that the first corner sets all four sides. The result is the box around
    // the projected corners, which also covers a widget that is tilted.
    ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const eng::Vec3 c : corners) {
        const eng::Vec3 s = cam->worldToScreenPoint(c);
        r = {std::min(r.left, s.x), std::min(r.bottom, s.y), std::max(r.right, s.x), std::max(r.top, s.y)};
    }
    return r;
}
ScreenRect onScreen(const ui::Widget& w) { return onScreen(w.object(), w.worldCorners()); }
// A centred touch rectangle in the panel's plane (the panel is not rotated at rest).
ScreenRect onScreen(const GTouch& t) {
    const eng::Vec3 c = t.transform().position();
    const eng::Vec3 s = t.transform().lossyScale();
    // Half the touch size after the object's full scale: a width of 200 at scale 0.5 reaches 50 to
    // each side of the centre.
    const float hw = t.touchSize.x * s.x / 2, hh = t.touchSize.y * s.y / 2;
    return onScreen(t.object(), {{{c.x - hw, c.y - hh, c.z}, {c.x + hw, c.y - hh, c.z}, {c.x + hw, c.y + hh, c.z},
                                  {c.x - hw, c.y + hh, c.z}}});
}

TEST_F(MenuWorldPanelTest, TheSceneSetsEveryPanelFieldAndKeepsTheButtonsClear) {
    openPanel(at(1, 2));
    EXPECT_EQ(eng::RequiredFields::missing(e()), std::vector<std::string>{});
    EXPECT_EQ(world->sylaCharaObjs.size(), 5u);
    EXPECT_EQ(world->sylaCharaEmotions.size(), 8u);
    EXPECT_EQ(world->sylaCharaWidgets.size(), 5u);
    EXPECT_EQ(world->sylaLVUpAnimations.size(), 5u);
    EXPECT_EQ(world->sylaLVUpParticles.size(), 5u);
    EXPECT_EQ(world->sylaGimmickWidgets.size(), 4u);
    for (const eng::Ref<ui::PlayTween>& trigger : world->sylaCharaEmotions) {
        ASSERT_TRUE(trigger && trigger->tweenTarget);
        std::set<int> groups;
        // Each target must carry all four emotion groups and no others; a missing group would
        // leave an emotion with nothing to play.
        for (const ui::Tweener* t : trigger->tweenTarget->getComponents<ui::Tweener>()) groups.insert(t->tweenGroup);
        EXPECT_EQ(groups, (std::set<int>{0, 1, 2, 3})) << trigger->object().name();
    }
    // As children of the fifth figure, the costumes are hidden along with it at the lower ranks,
    // whatever their own active flag says.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(world->sylaGimmickWidgets[static_cast<size_t>(i)]->object().isChildOf(world->sylaCharaObjs[4].get()));
    // Index 1 is command sequence 2, since enterSequence counts from 1.
    EXPECT_EQ(world->gimmickDetector->COMMANDS[1],
              (std::vector<int>{G::CMD_LEFT, G::CMD_RIGHT, G::CMD_LEFT, G::CMD_RIGHT, G::CMD_A}));

    runFor(0.5f); // the tilt settles
    const GimmickDetector& d = *world->gimmickDetector;
    const ScreenRect swipe = onScreen(*d.gimmickTouch);
    // A and B have to lie within the swipe area because their taps count as presses of that area
    // too.
    EXPECT_TRUE(swipe.contains(UiPointer::screenPointOf(d.gimmickBtnATouch->object())));
    EXPECT_TRUE(swipe.contains(UiPointer::screenPointOf(d.gimmickBtnBTouch->object())));
    // The highest top edge among the three menu buttons; each panel button's lower edge must be
    // above it.
    float barTop = -1e9f;
    for (const eng::Ref<eng::Object>* bar : {&hub->btnMenuHomeObj, &hub->btnMenuMissionObj, &hub->btnMenuShopObj})
        barTop = std::max(barTop, onScreen(*(*bar)->getComponent<ui::Widget>()).top);
    for (const eng::Ref<eng::Object>* b : {&world->btnSylaRewardObj, &world->btnSylaPotion01Obj, &world->btnSylaPotion02Obj,
                                           &world->btnSylaPotion03Obj, &world->btnSylaPotion04Obj, &world->btnBackObj}) {
        const ScreenRect r = onScreen(*(*b)->getComponent<ui::Widget>());
        EXPECT_FALSE(r.overlaps(swipe)) << (*b)->name();
        EXPECT_GT(r.bottom, barTop) << (*b)->name() << " above the bar";
    }
}

class MenuWorldCostumeTest : public MenuWorldPanelTest {
protected:
    // A swipe of 2 cm on the swipe area, or a tap on A or B (each on a press of the swipe area).
    void enter(int command) {
        const GimmickDetector& d = *world->gimmickDetector;
        UiPointer pointer(e());
        const float far = GTouch::CMToScreenPixel(2);
        const eng::Vec2 centre = UiPointer::screenPointOf(d.gimmickTouch->object());
        // Indexed by the command's value, so the order up, down, left, right has to match the
        // constants. A new command beyond these four needs its own branch.
        const eng::Vec2 steps[] = {{0, far}, {0, -far}, {-far, 0}, {far, 0}};
        if (command == G::CMD_A || command == G::CMD_B) {
            pointer.tap((command == G::CMD_A ? d.gimmickBtnATouch : d.gimmickBtnBTouch)->object());
        } else {
            const eng::Vec2 by = steps[command];
            // Starts half the distance before the centre, so the swipe lies evenly across it: with
            // 100 pixels to the right it runs from -50 to +50 and stays away from the area's
            // edges.
            pointer.press(centre - by * 0.5f);
            pointer.dragBy(by);
            pointer.release();
        }
        for (int i = 0; i < 3; ++i) frame();
    }
    void enterSequence(int sequence) {
        // Sequences are numbered from 1 like the costumes they bring; 0 would wrap around to a
        // huge index.
        for (const int c : world->gimmickDetector->COMMANDS[static_cast<size_t>(sequence - 1)]) enter(c);
    }
};

TEST_F(MenuWorldCostumeTest, ACommandChangesTheCostumeOnlyAtRank5AndTheSameOneGoesBackToPlain) {
    struct Case {
        const char* name;
        int rank, costume, sequence;
        bool animating;
        int expected;
    };
    // Repeating the worn costume's command returns to 0, while another command changes straight
    // over, as from 1 to 3. The last two cases enter a valid command and must leave the costume
    // alone.
    const Case cases[] = {
        {"rank 5, plain, command 2", 5, 0, 2, false, 2},
        {"rank 5, costume 2, command 2", 5, 2, 2, false, 0},
        {"rank 5, costume 1, command 3", 5, 1, 3, false, 3},
        {"rank 4", 4, 0, 2, false, 0},
        {"while animating", 5, 0, 2, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openPanel(at(c.rank, 2), [&] { sys().gimmick(c.costume); });
        // Sets the busy state directly, with no animation behind it, so nothing returns the panel
        // to rest while the gesture is entered.
        if (c.animating) world->onWorldStateChanged(MenuWorld::WORLD_ANIMATING);
        enterSequence(c.sequence);
        const bool changed = c.expected != c.costume;
        EXPECT_EQ(sys().gimmick(), c.expected);
        EXPECT_EQ(sounds->count(CONST::SFX_SYLA_GIMMICK), changed ? 1 : 0);
        if (changed) {
            EXPECT_EQ(world->state(), MenuWorld::WORLD_ANIMATING);
            // Both the costume taken off and the one put on play the shy emotion. Going from 2
            // back to 0 checks triggers 6 and 4.
            EXPECT_EQ(playingGroup(c.costume + 4), MenuWorld::EMOTION_SHY);
            EXPECT_EQ(playingGroup(c.expected + 4), MenuWorld::EMOTION_SHY);
            runFor(0.6f);
            EXPECT_EQ(world->state(), MenuWorld::WORLD_SYLA);
        }
        for (int i = 0; i < MenuWorld::kSylaCostumes; ++i)
            EXPECT_EQ(world->sylaGimmickWidgets[static_cast<size_t>(i)]->object().activeSelf(),
                      i == (c.rank == 5 ? c.expected : c.costume)) << i;
        if (changed) {
            EXPECT_NEAR(world->sylaGimmickWidgets[static_cast<size_t>(c.expected)]->alpha(), 1, 1e-4f);
        }
    }
}

TEST_F(MenuWorldPanelTest, AStoredValueOutOfRangeShowsTheFirstFigureOrThePlainCostume) {
    struct Case {
        const char* name;
        int rank, stored;
        int figure, costume;
    };
    const Case cases[] = {{"no heroine record (rank 0)", 0, 0, 1, -1}, {"costume 7 at rank 5", 5, 7, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Experience is worked out for rank 1 at least, as 0 is not a rank in the table; the rank
        // sent is then set back to 0.
        Heroine h = at(std::max(c.rank, 1), 2);
        h.rank = c.rank;
        // Writes the preference itself, so the out-of-range value reaches the panel as it would
        // from an earlier session.
        openPanel(h, [&] { e().prefs().setInt(GameSystem::REC_KEY_GIMMICK, c.stored); });
        for (int i = 0; i < MenuWorld::kSylaRanks; ++i)
            EXPECT_EQ(world->sylaCharaObjs[static_cast<size_t>(i)]->activeSelf(), i == c.figure - 1) << i;
        for (int i = 0; c.costume >= 0 && i < MenuWorld::kSylaCostumes; ++i) {
            EXPECT_EQ(world->sylaGimmickWidgets[static_cast<size_t>(i)]->object().activeSelf(), i == c.costume);
        }
        EXPECT_EQ(e().prefs().getInt(GameSystem::REC_KEY_GIMMICK, -1), c.stored) << "kept as stored";
        // Winks are at most 10 seconds apart, so one must fall within this time. With the stored 7
        // used as it is, the trigger would be 7 + 4 = 11, beyond the eight that exist.
        runFor(10.5f); // a wink at least
        EXPECT_EQ(world->state(), MenuWorld::WORLD_SYLA);
    }
}

TEST_F(MenuWorldPanelTest, WinksComeAtTheDrawnTimeOnTheShownFiguresTriggerAndNotUnderASubMenu) {
    openPanel(at(5, 2), [&] {
        // Seeded before the hub's first frame, so that the first wink time is drawn from a known
        // sequence and the run can be repeated.
        eng::Random::current().seed(2026);
        sys().gimmick(2);
    });
    // The clock has already run while the panel opened, so the waits count from what is left: 0.1
    // seconds early nothing plays, and 0.05 seconds late the wink does.
    const float due = world->winkNextTime() - world->winkTimeCount();
    ASSERT_GE(world->winkNextTime(), 5);
    ASSERT_LE(world->winkNextTime(), 10);
    runFor(due - 0.1f);
    EXPECT_EQ(playingGroup(6), -1);
    runFor(0.15f);
    EXPECT_EQ(playingGroup(6), MenuWorld::EMOTION_WINK) << "costume 2's trigger";
    EXPECT_EQ(playingGroup(4), -1);
    EXPECT_LT(world->winkTimeCount(), 0.1f);

    UiPointer(e()).tap(*world->btnBackObj);
    ASSERT_TRUE(until([&] { return world->state() == MenuWorld::WORLD_MAIN; }));
    UiPointer(e()).tap(*hub->btnMenuMissionObj);
    runFor(0.7f);
    ASSERT_EQ(top(), "MenuMissionTest");
    const float held = world->winkTimeCount();
    // Longer than the longest interval of 10 seconds, so a clock that kept running would have
    // brought a wink.
    runFor(11);
    EXPECT_FLOAT_EQ(world->winkTimeCount(), held) << "no wink clock under a sub menu";
    for (int t = 0; t < 8; ++t) EXPECT_EQ(playingGroup(t), -1) << t;
}


// The open panel drawn by the desktop's drawing code into a software surface of half the layout's size.
class MenuWorldPanelPictureTest : public MenuWorldPanelTest {
protected:
    static constexpr int kWidth = 360, kHeight = 640;
    void TearDown() override {
        // The software renderer draws into the surface, so it goes first. The null checks cover
        // tests that stop before or during draw.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        MenuWorldPanelTest::TearDown();
    }
    void draw() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        eng::SceneDrawer drawer(renderer, nullptr);
        // 720 x 1280 fits 360 x 640 at exactly one half with no bars, which pixelAt relies on when
        // it divides by 2.
        drawer.draw(e(), eng::Letterbox(720, 1280, kWidth, kHeight));
        shot = eng::Screenshot::capture(renderer);
        ASSERT_EQ(shot.width, kWidth);
        if (const char* keep = std::getenv("QUIZ_KEEP_PICTURES")) shot.writePng(std::string(keep) + "/heroine-panel.png");
    }
    // A screen point of 720 x 1280 (y up) to the picture's pixel.
    eng::Color pixelAt(float x, float y) const {
        // Halves the point and turns y over, since the picture's rows run from the top: (100, 0)
        // is column 50 in row 639. Clamping keeps points on or past the border within the picture.
        const int px = std::clamp(static_cast<int>(x / 2), 0, kWidth - 1);
        const int py = std::clamp(kHeight - 1 - static_cast<int>(y / 2), 0, kHeight - 1);
        const size_t i = (static_cast<size_t>(py) * shot.width + static_cast<size_t>(px)) * 4;
        return {shot.rgba[i] / 255.0f, shot.rgba[i + 1] / 255.0f, shot.rgba[i + 2] / 255.0f, 1};
    }
    static bool near(eng::Color a, eng::Color b) {
        // Three steps of 255 per channel absorb the rounding of colours to bytes; alpha is not
        // compared.
        constexpr float kTolerance = 3 / 255.0f;
        return std::fabs(a.r - b.r) <= kTolerance && std::fabs(a.g - b.g) <= kTolerance &&
               std::fabs(a.b - b.b) <= kTolerance;
    }
    static eng::Color drawnColor(const ui::Sprite& s) {
        const eng::Color p = eng::SpritePalette::colorOf(s.spriteName());
        const eng::Color c = s.color();
        // The sprite's palette colour times its own tint, channel by channel, is what the picture
        // should hold.
        return {p.r * c.r, p.g * c.g, p.b * c.b, 1};
    }
    // How many sampled points of the rectangle hold the colour.
    int inkOf(const ScreenRect& r, eng::Color color) const {
        int n = 0;
        // Steps of 2 screen points are one picture pixel, so the result is close to a count of
        // pixels.
        for (float x = r.left; x <= r.right; x += 2)
            for (float y = r.bottom; y <= r.top; y += 2) n += near(pixelAt(x, y), color) ? 1 : 0;
        return n;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    eng::Screenshot shot;
};

TEST_F(MenuWorldPanelPictureTest, ThePictureShowsTheRanksFigureItsLabelsAndTheGaugeUpToItsFill) {
    Heroine h = at(2, 1);
    // Three tenths into the level, multiplied before dividing so that the integers do not cut it
    // to 0: a span of 1000 gives 300.
    h.exp += (GameSystem::GetSylaExp(2, 1) - h.exp) * 3 / 10;
    openPanel(h);
    runFor(1); // the tilt and the slides settle
    // A fatal assertion inside draw would just return from draw; this macro makes the test stop as
    // well instead of reading an empty picture.
    ASSERT_NO_FATAL_FAILURE(draw());

    // The middle of the figure's place: figure 2's colour, none of the other four's.
    const ScreenRect place = onScreen(*world->sylaCharaWidgets[1]);
    const float w = place.right - place.left, hgt = place.top - place.bottom;
    // The middle half across, and from a quarter to half of the height. The other figures' colours
    // are searched for in the whole place, which is the stricter check.
    const ScreenRect middle{place.left + w / 4, place.bottom + hgt / 4, place.right - w / 4, place.top - hgt / 2};
    const auto figureColor = [&](int i) {
        // The cast to a reference throws if a figure's widget is not a Sprite, so a change in the
        // scene fails here.
        return drawnColor(dynamic_cast<const ui::Sprite&>(*world->sylaCharaWidgets[static_cast<size_t>(i)]));
    };
    EXPECT_GT(inkOf(middle, figureColor(1)), 100);
    for (const int other : {0, 2, 3, 4}) EXPECT_EQ(inkOf(place, figureColor(other)), 0) << "figure " << other + 1;

    for (const ui::Label* label : {world->sylaLevelLabel.get(), world->sylaExpLabel.get(), world->sylaMaxLevelLabel.get(),
                                   world->sylaTitleLabel.get(), world->sylaPotionName01Label.get()}) {
        SCOPED_TRACE(label->object().name());
        ASSERT_FALSE(label->text().empty());
        EXPECT_GT(inkOf(onScreen(*label), label->color()), 0);
    }

    // Along the experience gauge's middle row: its colour up to the fill and not beyond, within 3 pixels.
    const ui::Sprite& gauge = *world->sylaExpSprite;
    ASSERT_NEAR(gauge.fillAmount(), 0.3f, 0.01f);
    const ScreenRect bar = onScreen(gauge);
    // Three quarters of the way up the bar, where the percentage's letters do not cover the
    // colour.
    const float row = (bar.bottom + bar.top) / 2 + (bar.top - bar.bottom) / 4; // above the percentage
    const float end = bar.left + (bar.right - bar.left) * gauge.fillAmount();
    const eng::Color ink = drawnColor(gauge);
    // Starts left of the bar, so a gauge with no ink at all fails the comparison. The loop keeps
    // the last match and does not stop at a gap.
    float lastInk = bar.left - 1;
    for (float x = bar.left + 1; x < bar.right - 1; x += 2)
        if (near(pixelAt(x, row), ink)) lastInk = x;
    EXPECT_NEAR(lastInk, end, 3 * 2) << "screen points are two pixels";
    // Together with the last ink this shows that the gauge fills from its left end.
    EXPECT_TRUE(near(pixelAt(bar.left + 4, row), ink));
}

} // namespace
} // namespace quiz::test
