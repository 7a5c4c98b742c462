// The title screen through the real scene "GameHome", logged in over the scripted server, on an assets
// folder whose sound manifest sets the title music's length: the intro's timeline and its skip, the rank
// group, the tap and the back key, the costume hints, the music's end and the tilt.
#include "menus/GameHome.h"

#include "core/CONST.h"
#include "core/GameLoading.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "core/Networking.h"
#include "engine/native/FakePlugin.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Builder.h"
#include "scenes/GameHomeScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PopupDriver.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/UiPointer.h"
#include "toolkit/GAudio.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace quiz::test {
namespace {

namespace fs = std::filesystem;

// Each test works on its own temporary assets folder, and start() may build several engines on it
// in turn. The usual order is musicLasts, start, then load, with settings such as rank or language
// made between the last two.
class GameHomeTest : public ::testing::Test, protected ScriptedServer {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep tests that run in parallel out of each other's folders.
        dir = fs::temp_directory_path() / (std::string("quiz-home-") + std::to_string(::getpid()) + "-" + info->name());
        fs::create_directories(dir);
        const fs::path assets = fs::path(QUIZ_SOURCE_DIR) / "assets";
        for (const char* file : {"Table.json", "settings.json"})
            fs::copy_file(assets / file, dir / file, fs::copy_options::overwrite_existing);
        // Sixty seconds outlasts the tests that are not about the music's end; those that are set
        // their own length before starting an engine.
        musicLasts(60);
    }
    void TearDown() override {
        // The engine goes first, because it was configured with the folder that is removed next.
        engine.reset();
        fs::remove_all(dir);
    }

    void musicLasts(float seconds) {
        // Opening the stream truncates the manifest, so a second call replaces the first. The
        // temporary stream closes at the end of the statement, which puts the text on disk before
        // an engine is started.
        std::ofstream(dir / "sound-manifest.json")
            << R"({"Sound/bgm_home": )" << seconds << R"(, "Sound/button1": 0.3, "Sound/button3": 0.4})";
    }

    // A new engine, logged in unless told otherwise (on Android the plug-in signs the player in).
    void start(eng::PlatformKind platform = eng::PlatformKind::Other, bool login = true) {
        // The old engine is destroyed before the new one is configured, so the two do not overlap
        // when a test calls this in a loop.
        engine.reset();
        eng::EngineConfig config = headlessConfig(platform);
        config.assetsDir = dir.string();
        serve(config);
        engine = std::make_unique<eng::Engine>(config);
        sounds = SoundRecorder::install(e());
        if (!login) return;
        scriptLogin(json(R"({"uid":"u-1"})"));
        if (platform == eng::PlatformKind::Android) {
            // The reply is installed before the login below, which on Android waits for the
            // plug-in's answer.
            eng::FakePlugin& plugin = eng::FakePlugin::current();
            plugin.onCall("LoginGPGS",
                          [&plugin](const eng::FakePlugin::Call& c) { plugin.reply(c, 1, "g-7,Amy,"); });
        }
        ui::Builder::root(e()); // the connecting mask stands under it
        Networking::Login(nullptr, "");
        ASSERT_TRUE(e().runUntil([] { return Networking::IsLogin(); }, 600));
        e().runFor(1);
    }

    // Loads the title; `edit` changes the built scene before its first frame.
    void load(const std::function<void(GameHome&)>& edit = {}) {
        e().loadScene(GameHomeScene::kSceneName);
        // The first frame brings up the scene so that the title can be found, and the second runs
        // its start. Edits made between them are what the start sees.
        frame();
        home = e().findFirst<GameHome>();
        ASSERT_NE(home, nullptr);
        if (edit) edit(*home);
        frame(); // the start
    }
    // The rank goes in after the login and before the load, because the title's start reads it to
    // choose the figure.
    void startAndLoad(int rank = 1, const std::function<void(GameHome&)>& edit = {}) {
        start();
        sys().gameSylaRank = rank;
        load(edit);
    }
    // Ten seconds is ample: the full intro with three groups takes about 4.2 s.
    void runToIdle() {
        ASSERT_TRUE(e().runUntil([&] { return home->state() == GameHome::STATE_NONE; }, 60 * 10));
    }

    eng::Engine& e() { return *engine; }
    GameSystem& sys() { return *GameSystem::Sys(); }
    void frame() { e().step(1.0f / 60); }
    void tap() { UiPointer(e()).tap(eng::Vec2(360, 300)); }
    void backKey() {
        // The key press is taken up by the frame stepped right after it.
        e().input().pressEscape();
        frame();
    }
    // Looks at the object's own switch and not at its parents. Null counts as not shown.
    static bool shown(const eng::Object* o) { return o && o->activeSelf(); }
    // Not the opposite of groupHidden: with some targets on and others off both are false, and an
    // empty group satisfies both.
    bool groupShown(size_t group) const {
        const auto& targets = home->fadeSettings[group].targets;
        return std::all_of(targets.begin(), targets.end(), [](const auto& t) { return shown(&t->object()); });
    }
    bool groupHidden(size_t group) const {
        const auto& targets = home->fadeSettings[group].targets;
        return std::none_of(targets.begin(), targets.end(),
                            [](const auto& t) { return shown(&t->object()); });
    }
    // all_of is true for an empty list, so the emptiness check keeps a skipped rank group from
    // counting as shown.
    bool rankShown() const {
        const auto& widgets = home->rankWidgets();
        return !widgets.empty() &&
               std::all_of(widgets.begin(), widgets.end(), [](const auto& w) { return shown(&w->object()); });
    }
    // Both parts are needed, because a scene name alone does not tell that the loader is at work.
    bool loadAsked(const std::string& scene) {
        return GameLoading::Instance().nextScene == scene &&
               GameLoading::Instance().loadState != GameLoading::STATE_NONE;
    }

    fs::path dir;
    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<SoundRecorder> sounds;
    // Owned by the scene. Only load() renews it, so after a bare start() it must not be used.
    GameHome* home = nullptr;
};

// ---- the intro ----

TEST_F(GameHomeTest, IntroPlaysGroupsThenTheRankGroupThenTheTitleAndWaits) {
    // The timeline for two groups: the first fade begins near 0.4 s, the second about 0.8 s later,
    // and both are done near 2.2 s. The rank group then takes 0.7 s and the title 0.5 s, which
    // ends the intro shortly before the last check at 3.46 s. Each step is checked just before and
    // just after it is due.
    startAndLoad(1, [](GameHome& h) {
        // Once cut from the list these targets are no longer the intro's to hide, so they are
        // switched off by hand.
        for (const auto& target : h.fadeSettings[2].targets) target->object().setActive(false);
        h.fadeSettings.resize(2);
    });
    EXPECT_EQ(home->state(), GameHome::STATE_ANIMATING);
    EXPECT_TRUE(groupHidden(0));
    EXPECT_FALSE(shown(&home->titleWidget->object()));
    EXPECT_FALSE(shown(&home->maskSprite->object()));

    e().runFor(0.35f);
    EXPECT_TRUE(groupHidden(0));
    EXPECT_FALSE(GAudio::isBGMPlaying());
    e().runFor(0.1f); // 0.45 s
    EXPECT_EQ(home->state(), GameHome::STATE_FADE_IN);
    EXPECT_TRUE(GAudio::isBGMPlaying(CONST::BGM_HOME));
    EXPECT_TRUE(groupShown(0));
    // A low alpha right after the group appears shows that it fades in rather than popping up
    // whole.
    EXPECT_LT(home->fadeSettings[0].targets[0]->alpha(), 0.2f);
    EXPECT_TRUE(groupHidden(1));

    e().runFor(0.71f); // 1.16 s: 0.81 s after the first group
    EXPECT_TRUE(groupHidden(1));
    e().runFor(0.1f); // 1.26 s
    EXPECT_TRUE(groupShown(1));
    EXPECT_LT(home->fadeSettings[1].targets[0]->alpha(), 0.2f);

    // Stops the test here if the list is short, since the lines below index into it.
    ASSERT_EQ(home->rankWidgets().size(), 2u) << "the badge and its figure";
    e().runFor(0.9f); // 2.16 s: the last group still fades
    EXPECT_FALSE(shown(&home->rankWidgets()[0]->object()));
    EXPECT_FALSE(home->bubbleParticle->isPlaying());
    e().runFor(0.1f); // 2.26 s
    EXPECT_FLOAT_EQ(home->fadeSettings[1].targets[0]->alpha(), 1);
    EXPECT_TRUE(shown(&home->rankWidgets()[0]->object()));
    EXPECT_TRUE(home->bubbleParticle->isPlaying());
    EXPECT_FALSE(shown(home->numberEffectObj.get()));
    EXPECT_FALSE(shown(&home->titleWidget->object()));

    e().runFor(0.7f); // 2.96 s: the rank group is in, the title zooms
    EXPECT_TRUE(rankShown());
    EXPECT_TRUE(shown(home->numberEffectObj.get()));
    EXPECT_TRUE(shown(&home->titleWidget->object()));
    EXPECT_EQ(home->state(), GameHome::STATE_ANIMATING);
    // The title starts oversized and shrinks to scale 1, so a large scale means that the zoom has
    // only begun.
    EXPECT_GT(home->titleWidget->transform().localScale().x, 1.5f);
    EXPECT_FALSE(shown(home->startObj.get()));

    e().runFor(0.5f); // 3.46 s
    EXPECT_EQ(home->state(), GameHome::STATE_NONE);
    EXPECT_TRUE(shown(home->startObj.get()));
    EXPECT_EQ(home->titleWidget->transform().localPosition(), eng::Vec3(0, 380, 0));
    EXPECT_EQ(home->titleWidget->transform().localScale(), eng::Vec3(1, 1, 1));
    EXPECT_FLOAT_EQ(home->titleWidget->alpha(), 1);
}

// The tap must land in STATE_FADE_IN, which 0.8 s falls into. It finishes the groups, the rank
// group and the title in one go, and the prompt is then bracketed between 0.45 s and 0.55 s after
// the tap.
TEST_F(GameHomeTest, ATapDuringTheGroupFadesShowsEverythingAndThePromptHalfASecondLater) {
    startAndLoad();
    e().runFor(0.8f);
    ASSERT_EQ(home->state(), GameHome::STATE_FADE_IN);
    tap();
    for (size_t g = 0; g < home->fadeSettings.size(); ++g) EXPECT_TRUE(groupShown(g)) << g;
    EXPECT_FLOAT_EQ(home->fadeSettings.back().targets[0]->alpha(), 1);
    EXPECT_TRUE(rankShown());
    EXPECT_TRUE(shown(&home->titleWidget->object()));
    EXPECT_EQ(home->state(), GameHome::STATE_ANIMATING);
    e().runFor(0.45f);
    EXPECT_FALSE(shown(home->startObj.get()));
    e().runFor(0.1f);
    EXPECT_TRUE(shown(home->startObj.get()));
    EXPECT_EQ(home->state(), GameHome::STATE_NONE);
    EXPECT_TRUE(GAudio::isBGMPlaying(CONST::BGM_HOME)) << "the music goes on";
    // One play in total: the skip does not start the music over.
    EXPECT_EQ(sounds->count(CONST::BGM_HOME), 1);
    // This reaches 4.35 s after the start, past the 4.22 s of an unskipped intro, so any fade that
    // survived the skip would have run by now.
    e().runFor(3);
    EXPECT_TRUE(groupShown(0)) << "no fade left running";
}

// The figure's index is the rank less one, held at the fifth figure: rank 7 gives index 4 while
// the stored rank stays 7. Rank 0 is raised to 1 in storage as well and gives index 0.
TEST_F(GameHomeTest, TheRankPicksTheFigureAndTheRankGroup) {
    struct Case {
        const char* name;
        int rank;
        bool dropNumber;
        int storedRank;
        int figure;
        size_t rankWidgets;
    };
    const Case cases[] = {
        {"rank 0 is stored as 1", 0, false, 1, 0, 2},
        {"rank 3", 3, false, 3, 2, 2},
        {"rank 7 from a server shows the rank-5 figure", 7, false, 7, 4, 2},
        {"a missing number object skips the rank group", 2, true, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAndLoad(c.rank, [&](GameHome& h) {
            // The index is rank - 1, so a case that drops the number needs a rank of at least 1;
            // rank 0 would wrap to a huge index.
            if (c.dropNumber) h.numberObjs[static_cast<size_t>(c.rank - 1)] = nullptr;
        });
        EXPECT_EQ(sys().gameSylaRank, c.storedRank);
        for (size_t i = 0; i < home->charaObjs.size(); ++i)
            EXPECT_EQ(shown(home->charaObjs[i].get()), static_cast<int>(i) == c.figure) << i;
        EXPECT_EQ(home->rankWidgets().size(), c.rankWidgets);
        // Three groups end at 3.02 s, the rank group 0.7 s later, the title 0.5 s after that; without a rank
        // group the title follows the groups at once.
        e().runFor(4.1f - (c.rankWidgets ? 0 : 0.7f));
        // The end is bracketed: 3.02 + 0.7 + 0.5 = 4.22 s lies between 4.1 and 4.3, and without a
        // rank group 3.52 s lies between 3.4 and 3.6.
        EXPECT_EQ(home->state(), GameHome::STATE_ANIMATING);
        e().runFor(0.2f);
        EXPECT_EQ(home->state(), GameHome::STATE_NONE);
    }
}

TEST_F(GameHomeTest, TheTitleShowsInThePlayersLanguage) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        start();
        // Set before the load, so that the title's start already finds the language.
        sys().language(language);
        load();
        EXPECT_EQ(shown(home->titleZHTWObj.get()), language == 0);
        EXPECT_EQ(shown(home->titleENUSObj.get()), language == 1);
    }
}

// ---- waiting for the player ----

TEST_F(GameHomeTest, ATapOpensTheHubOnce) {
    startAndLoad();
    runToIdle();
    tap();
    EXPECT_TRUE(loadAsked(CONST::SCENE_MENU));
    EXPECT_EQ(home->state(), GameHome::STATE_ANIMATING);
    // The first tap has left STATE_NONE, so this one must be ignored. The single button sound
    // below proves it.
    tap();
    EXPECT_EQ(sounds->count(CONST::SFX_BTN_STRONG), 1);
}

// While the popup is up, taps on the title must not reach the hub load. Answering No returns to
// the waiting title, from which the back key can offer the popup again.
TEST_F(GameHomeTest, TheBackKeyOffersToQuitAndTapsWaitWhileThePopupShows) {
    startAndLoad();
    runToIdle();
    backKey();
    PopupDriver popup(e());
    EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), 1);
    ASSERT_NE(MenuPopup::Current(), nullptr);
    EXPECT_TRUE(MenuPopup::Current()->isOpening());
    EXPECT_EQ(popup.message(), sys().getText(CONST::TEXT_EXIT_GAME));
    tap(); // while it opens
    e().runFor(0.5f);
    tap(); // while it is open
    EXPECT_EQ(popup.buttons(), (std::vector<std::string>{sys().getText(CONST::TEXT_BTN_YES),
                                                         sys().getText(CONST::TEXT_BTN_NO)}));
    EXPECT_EQ(GameLoading::Instance().loadState, GameLoading::STATE_NONE);

    // Buttons are pressed by their place in the list checked above: 0 is Yes, 1 is No.
    ASSERT_TRUE(popup.press(1)); // No
    EXPECT_FALSE(e().platform().quitRequested());
    EXPECT_EQ(home->state(), GameHome::STATE_NONE);
    EXPECT_EQ(GameLoading::Instance().loadState, GameLoading::STATE_NONE);

    backKey();
    ASSERT_TRUE(popup.press(0)); // Yes
    EXPECT_TRUE(e().platform().quitRequested());
}

TEST_F(GameHomeTest, ATapWhileThePopupClosesLoadsNothing) {
    startAndLoad();
    runToIdle();
    backKey();
    e().runFor(0.5f);
    backKey(); // the popup answers No and closes
    // Only a frame has passed since the popup began to close, so the title must still hold taps
    // back. A second later the same tap goes through, which shows that the block ends with the
    // popup.
    tap();
    EXPECT_EQ(GameLoading::Instance().loadState, GameLoading::STATE_NONE);
    e().runFor(1);
    EXPECT_FALSE(MenuPopup::Current()->isOpening());
    tap();
    EXPECT_TRUE(loadAsked(CONST::SCENE_MENU));
}

TEST_F(GameHomeTest, NotLoggedInTheStartHandsTheTitleToTheLoaderAndDoesNothingElse) {
    start(eng::PlatformKind::Other, false);
    load();
    EXPECT_TRUE(loadAsked(CONST::SCENE_HOME));
    // A start that runs through would have stored rank 0 as 1, so an untouched 0 shows that it
    // returned early.
    EXPECT_EQ(sys().gameSylaRank, 0);
    e().runFor(0.3f); // the loader's mask fades in over the title
    EXPECT_EQ(home->state(), GameHome::STATE_ANIMATING);
    EXPECT_FALSE(GAudio::isBGMPlaying());
    // The telling check: an intro that had begun would have hidden its groups in the first frame,
    // whereas its music would not be heard yet at 0.3 s either way.
    EXPECT_TRUE(groupShown(0)) << "as built";
}

// ---- costume hints ----

TEST_F(GameHomeTest, HintsFloatUpOncePerIntroFromRankFive) {
    struct Hint {
        const char* name;
        float at;
        // A pointer to member instead of an object, because the table outlives the first title and
        // is used again on the one loaded for rank 5.
        eng::Ref<eng::Object> GameHome::*field;
    };
    const Hint hints[] = {{"white bikini", 5, &GameHome::bikiniWhiteCommandObj},
                          {"green bikini", 20, &GameHome::bikiniGreenCommandObj},
                          {"shirt", 35, &GameHome::shirtCommandObj}};
    auto object = [&](const Hint& h) { return (home->*h.field).get(); };

    // Long enough that the 40 s of waiting at rank 4 cannot run into a restart of the intro.
    musicLasts(120);
    startAndLoad(4);
    runToIdle();
    e().runFor(40);
    for (const Hint& h : hints) EXPECT_FALSE(shown(object(h))) << "rank 4: " << h.name;

    // The wait begins roughly 3.8 s into the music, so the last hint, 35 s later, comes near 38.8
    // s and leaves about 2 s before the end at 41.
    musicLasts(41); // the intro plays again when the music ends, a little after the last hint
    startAndLoad(5);
    runToIdle();
    // Taken before any hint has moved; both rounds are measured against these positions.
    std::vector<eng::Vec3> origins;
    for (const Hint& h : hints) origins.push_back(object(h)->transform().localPosition());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first intro" : "after the music restarted it");
        float elapsed = 0;
        for (size_t i = 0; i < 3; ++i) {
            const Hint& h = hints[i];
            // Hint times count from the start of the wait, and elapsed holds how much of it has
            // run. For the second hint this runs 20 - 0.1 - 5.05 = 14.85 s to reach 19.9, and the
            // next step goes on to 20.05.
            e().runFor(h.at - 0.1f - elapsed);
            EXPECT_FALSE(shown(object(h))) << h.name << " too early";
            e().runFor(0.15f);
            elapsed = h.at + 0.05f;
            ASSERT_TRUE(shown(object(h))) << h.name;
            const eng::Vec3 at = object(h)->transform().localPosition();
            // The sideways offset may be anywhere from -250 up to but not including 250, so a
            // range is checked, not a value.
            EXPECT_GE(at.x - origins[i].x, -250) << h.name;
            EXPECT_LT(at.x - origins[i].x, 250) << h.name;
            EXPECT_NEAR(at.y, origins[i].y, 15) << h.name << " starts at its origin";
        }
        const eng::Object* white = object(hints[0]);
        // By now 35 s have passed and the rise was over at 20 s, so this also shows that the hint
        // rests at its end height.
        EXPECT_NEAR(white->transform().localPosition().y, origins[0].y + 3000, 1) << "15 s after it began";
        if (round == 0) {
            ASSERT_TRUE(e().runUntil([&] { return home->state() != GameHome::STATE_NONE; }, 60 * 10));
            e().runFor(0.45f); // behind the full mask
            for (const Hint& h : hints) EXPECT_FALSE(shown(object(h))) << h.name << " reset with the intro";
            runToIdle();
            // Exact equality: the restarted intro must put the hints back, or the second round
            // would drift from the first.
            for (size_t i = 0; i < 3; ++i)
                EXPECT_EQ(object(hints[i])->transform().localPosition(), origins[i]);
        }
    }
}

// ---- the music's end ----

TEST_F(GameHomeTest, TheMusicsEndRestartsTheIntroBehindTheMaskAndClosesThePopup) {
    musicLasts(5); // the intro takes 3.4 s: it ends while the title waits
    startAndLoad();
    runToIdle();
    backKey();
    // Stops on the first frame of the restart, which is why the mask is on but still almost clear
    // and the old picture is still there.
    ASSERT_TRUE(e().runUntil([&] { return home->state() != GameHome::STATE_NONE; }, 60 * 5));
    ui::Sprite* mask = home->maskSprite.get();
    EXPECT_TRUE(shown(&mask->object()));
    EXPECT_LT(mask->alpha(), 0.1f);
    EXPECT_EQ(home->state(), GameHome::STATE_ANIMATING);
    EXPECT_TRUE(groupShown(0)) << "hidden only behind the full mask";

    // Just past the moment the mask is full; the groups and the title are hidden only then, so the
    // player does not see them vanish.
    e().runFor(0.42f);
    EXPECT_TRUE(groupHidden(0));
    EXPECT_FALSE(shown(&home->titleWidget->object()));
    e().runFor(0.4f);
    EXPECT_FALSE(shown(&mask->object()));
    EXPECT_EQ(home->state(), GameHome::STATE_FADE_IN);
    // The second play belongs to the restarted intro, which is already fading its groups in once
    // the mask has gone.
    EXPECT_EQ(sounds->count(CONST::BGM_HOME), 2);
    EXPECT_FALSE(MenuPopup::Current()->isOpening());
    // The popup is closed by the restart, and that must not count as a Yes.
    EXPECT_FALSE(e().platform().quitRequested());
    runToIdle();
    EXPECT_TRUE(shown(home->startObj.get()));
}

// The music runs out while the groups are still coming in. That end is not made up for once the
// title waits: no mask, no second play, and the title stays silent.
TEST_F(GameHomeTest, TheMusicsEndDuringTheIntroChangesNothing) {
    musicLasts(1);
    startAndLoad();
    runToIdle();
    e().runFor(2);
    EXPECT_EQ(home->state(), GameHome::STATE_NONE);
    EXPECT_FALSE(shown(&home->maskSprite->object()));
    EXPECT_EQ(sounds->count(CONST::BGM_HOME), 1);
    EXPECT_FALSE(GAudio::isBGMPlaying());
}

// ---- the tilt ----

TEST_F(GameHomeTest, OnTheDesktopTheSceneSettlesTiltedAsAPhoneLyingFlat) {
    // With no acceleration set, the scene settles at 8 degrees about x and level on the other
    // axes.
    startAndLoad();
    e().runFor(3);
    const eng::Vec3 angles = home->worldObj->transform().localEulerAngles();
    EXPECT_NEAR(angles.x, 8, 1e-3f);
    EXPECT_NEAR(angles.y, 0, 1e-3f);
    EXPECT_NEAR(angles.z, 0, 1e-3f);
}

// Euler angles read from 0 to 360, so a tilt of -8 shows as 352. From 8 the short way is 16
// degrees down through 0; interpolating the raw numbers would instead swing through 180.
TEST_F(GameHomeTest, OnAPhoneTheTiltFollowsTheAccelerometerTheShortWay) {
    start(eng::PlatformKind::Android);
    load();
    e().runFor(3);
    ASSERT_NEAR(home->worldObj->transform().localEulerAngles().x, 8, 0.01f);
    e().input().setAcceleration({0, -1, 0});
    for (int i = 0; i < 60 * 5; ++i) {
        frame();
        const float x = home->worldObj->transform().localEulerAngles().x;
        // Checked on every frame, since the final angle is the same whichever way the scene
        // turned.
        ASSERT_TRUE(x <= 8.01f || x >= 351.99f) << "passed " << x << " at frame " << i;
    }
    EXPECT_NEAR(home->worldObj->transform().localEulerAngles().x, 352, 0.01f);
}

} // namespace
} // namespace quiz::test
