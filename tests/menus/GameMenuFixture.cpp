/*
 * Runs the hub on a fresh headless engine and gives menu tests the means to drive it and to wait
 * for it. SetUp prepares a directory of assets, and load builds the engine on it, signs in, loads
 * the scene and hands over the hub with an empty journal and no recorded sounds. Tests then send
 * inputs, wait with settle, and judge the outcome through top, on which leftFor and settledAfter
 * rest. The helpers need a load first, and since load replaces the engine, pointers into the
 * former scene end with it.
 */
#include "tests/menus/GameMenuFixture.h"

#include "core/Networking.h"
#include "engine/native/FakePlugin.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Builder.h"
#include "menus/MenuWorld.h"
#include "gameplay/GuidesInfo.h"
#include "scenes/GameMenuScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiPointer.h"

#include <fstream>
#include <unistd.h>

namespace quiz::test {

namespace fs = std::filesystem;

void GameMenuFixture::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep tests that run at the same time out of each other's
    // files.
    dir = fs::temp_directory_path() /
          (std::string("quiz-menu-") + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" +
           info->name());
    fs::create_directories(dir);
    const fs::path assets = fs::path(QUIZ_SOURCE_DIR) / "assets";
    // Overwriting lets a run succeed in a directory that an interrupted one left behind.
    for (const char* file : {"Table.json", "settings.json"})
        fs::copy_file(assets / file, dir / file, fs::copy_options::overwrite_existing);
    std::ofstream(dir / "sound-manifest.json") << R"({"Sound/button1": 0.3, "Sound/button3": 0.4,)"
                                               << R"( "Sound/decision4": 0.3, "Sound/bgm_menu": 60})";
}

void GameMenuFixture::TearDown() {
    // The engine goes first because its assets directory is the one removed next.
    engine.reset();
    fs::remove_all(dir);
}

void GameMenuFixture::load(const std::function<void(GameMenu&)>& fill) {
    // A test may load several times; the old engine is gone before the new one is built, so two
    // never exist side by side.
    engine.reset();
    eng::EngineConfig config = headlessConfig(platform);
    config.assetsDir = dir.string();
    // The scripted server changes the configuration, so this has to precede the engine made from
    // it.
    serve(config);
    engine = std::make_unique<eng::Engine>(config);
    sounds = SoundRecorder::install(e());
    // Tests count on these amounts, such as the header's 120 coins and 9 diamonds.
    scriptLogin(json(R"({"uid":"u-1","level":3,"exp":0,"coin":120,"diamond":9,"heart":5})"));
    if (platform == eng::PlatformKind::Android) {
        eng::FakePlugin& plugin = eng::FakePlugin::current();
        // The plug-in's answer is set up before Login, which waits for it on Android.
        plugin.onCall("LoginGPGS", [&plugin](const eng::FakePlugin::Call& c) { plugin.reply(c, 1, "g-7,Amy,"); });
    }
    ui::Builder::root(e()); // the connecting mask stands under it
    Networking::Login(nullptr, "");
    // A failed ASSERT leaves just this function; the calling test goes on unless it checks for the
    // failure itself.
    ASSERT_TRUE(e().runUntil([] { return Networking::IsLogin(); }, 600));
    e().runFor(1);
    if (guidesDone)
        for (int type = 0; type < GuidesInfo::GUIDE_COUNT; ++type)
            e().prefs().setInt(GuidesInfo::RecordKey(static_cast<GuidesInfo::GuidesType>(type)), 1);

    e().loadScene(GameMenuScene::kSceneName);
    // After this frame the hub exists but has not started, which is the one moment when its slots
    // can still be exchanged.
    frame();
    hub = GameMenu::Instance();
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(hub->Current(), nullptr) << "the slots are filled before the hub starts";
    if (fill) fill(*hub);
    frame(); // the start: the hub pushes itself and initialises
    // The start may already have played sounds or called the menus, so the test begins with both
    // records empty.
    sounds->plays.clear();
    journal.clear();
}

// The menu is named after its slot, so "MenuShop" gives "MenuShopTest", the name that top returns.
// A slot that is not found fails the test and gives null.
TestSubMenu* GameMenuFixture::slotMenu(GameMenu& h, const char* slotName) {
    eng::Object* slot = h.object().find(slotName);
    EXPECT_NE(slot, nullptr) << slotName;
    return slot ? TestSubMenu::build(*slot, std::string(slotName) + "Test", journal) : nullptr;
}

void GameMenuFixture::send(SubMenuInput input, const eng::Object& backButton, const eng::Object& anotherBarButton,
                           const eng::Object& ownBarButton) {
    switch (input) {
    case SubMenuInput::BackButton:
        return UiPointer(e()).tap(backButton);
    case SubMenuInput::BackKey:
        return backKey();
    case SubMenuInput::Home:
        return UiPointer(e()).tap(*hub->btnMenuHomeObj);
    case SubMenuInput::Another:
        return UiPointer(e()).tap(anotherBarButton);
    case SubMenuInput::OwnBarButton:
        return UiPointer(e()).tap(ownBarButton);
    }
}

void GameMenuFixture::settle(const MenuPagedBehaviour& menu, int state, float thenRun) {
    ASSERT_TRUE(e().runUntil([&] { return menu.state() == state; }, 60 * 5)) << "state " << state;
    // The extra time runs before the records are cleared, so what happens during it is forgotten
    // too.
    if (thenRun > 0) runFor(thenRun);
    sounds->plays.clear();
    journal.clear();
}

bool GameMenuFixture::leftFor(const std::string& level, const MenuBehaviour& menu) const {
    // Both halves are needed: a replaced menu stays active for a moment after the new one is on
    // top.
    return top() == level && !menu.object().activeSelf();
}

std::vector<GameMenuFixture::SubMenuCase> GameMenuFixture::whileComingIn() {
    std::vector<SubMenuCase> cases;
    // State 0 is the coming in; the empty string means no sound.
    for (SubMenuInput input : {SubMenuInput::BackButton, SubMenuInput::BackKey, SubMenuInput::Home,
                               SubMenuInput::Another, SubMenuInput::OwnBarButton})
        cases.push_back({0, input, "", SubMenuAfter::Same});
    return cases;
}

bool GameMenuFixture::settledAfter(SubMenuAfter after, const MenuPagedBehaviour& menu, int firstPageState,
                                   const MenuBehaviour& another) const {
    switch (after) {
    case SubMenuAfter::Same:
        return true;
    case SubMenuAfter::FirstPage:
        return menu.state() == firstPageState;
    case SubMenuAfter::Hub:
        return leftFor("hub", menu);
    case SubMenuAfter::Another:
        return leftFor(another.object().name(), menu);
    }
    return false;
}

void GameMenuFixture::visitAndComeBack(const eng::Object& anotherBarButton, MenuBehaviour& another,
                                       const eng::Object& ownBarButton, const MenuBehaviour& own) {
    UiPointer(e()).tap(anotherBarButton);
    // The way back starts once the other menu is operable, as a press before that could be
    // ignored. The return waits just for the level, not for the menu to be operable.
    ASSERT_TRUE(
        e().runUntil([&] { return top() == another.object().name() && another.isMenuOperable(); }, 60 * 3));
    UiPointer(e()).tap(ownBarButton);
    ASSERT_TRUE(e().runUntil([&] { return top() == own.object().name(); }, 60 * 3));
}

std::string GameMenuFixture::top() const {
    const GLevel* current = hub->Current();
    // No current level, as before the hub's start, and the world level both count as "hub".
    const bool bottom = !current || current == static_cast<const GLevel*>(hub->menuWorld.get());
    return bottom ? "hub" : current->object().name();
}

} // namespace quiz::test
