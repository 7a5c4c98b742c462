// The settings dialog through its sub-builder on a bare screen, driven by taps and the back key: who may
// open it, how it answers, what the switches store and play, the language toggles and the contact button.
#include "menus/MenuSetting.h"

#include "core/GameSystem.h"
#include "engine/native/FakePlugin.h"
#include "engine/net/FakeTransport.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/RequiredFields.h"
#include "engine/ui/Builder.h"
#include "scenes/MenuSettingBuilder.h"
#include "tests/support/AnswerRecorder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SdkAccount.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/UiPointer.h"
#include "toolkit/GAudio.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// Each test gets a dialog in an engine of its own. Taps and key presses go in through pointer and
// the engine's input, time moves when a test steps the engine, and what the dialog calls back
// lands in opener->heard as text such as "onAnswerInt(0)".
class MenuSettingTest : public ::testing::Test {
protected:
    void SetUp() override { start(eng::PlatformKind::Other); }
    void TearDown() override { engine.reset(); }

    // SetUp has already run this once, so a test that calls it again swaps the engine, the
    // recorders and the dialog for new ones. The old engine is destroyed before the next is
    // constructed; a plain assignment would have both alive for a moment.
    void start(eng::PlatformKind platform) {
        engine.reset();
        engine = std::make_unique<eng::Engine>(headlessConfig(platform));
        sounds = SoundRecorder::install(e());
        opener = AnswerRecorder::create(e());
        e().beginBatch();
        dialog = MenuSettingBuilder::build(*ui::Builder::root(e()));
        e().endBatch();
        pointer = std::make_unique<UiPointer>(e());
        e().step(1.0f / 60);
    }
    eng::Engine& e() { return *engine; }
    // A null listener stands for opener. The two names are the callbacks that the dialog calls on
    // the listener: the first with the closing answer, the second without an argument after a
    // language change.
    void open(AnswerRecorder* listener = nullptr) {
        dialog->OpenMenu(&(listener ? listener : opener)->object(), "onAnswerInt", "onLanguage");
    }
    // Half a second outlasts the opening animation. A failed ASSERT here returns from this helper
    // alone, and the test goes on.
    void openAndSettle() {
        open();
        e().runFor(0.5f);
        ASSERT_EQ(dialog->state(), MenuSetting::STATE_SHOWING);
    }
    void backKey() {
        e().input().pressEscape();
        e().step(1.0f / 60);
    }
    void tap(const eng::Ref<eng::Object>& button) { pointer->tap(*button); }
    eng::Object* knob(int item) { return dialog->stickObjs[static_cast<size_t>(item)].get(); }

    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<SoundRecorder> sounds;
    AnswerRecorder* opener = nullptr;
    MenuSetting* dialog = nullptr;
    std::unique_ptr<UiPointer> pointer;
};

TEST_F(MenuSettingTest, BuiltHiddenWithEveryRequiredFieldAndTwoKnobPositions) {
    EXPECT_EQ(eng::RequiredFields::missing(*dialog), std::vector<std::string>{});
    EXPECT_FALSE(dialog->object().activeSelf());
    EXPECT_EQ(dialog->btnItemObjs.size(), 5u);
    EXPECT_NE(knob(0)->transform().localPosition(), knob(1)->transform().localPosition());
}

TEST_F(MenuSettingTest, OpensAnimatedAndTheFirstOpenerKeepsTheDialog) {
    // Both later opens name the second recorder, one in mid-animation and one with the dialog
    // showing. Neither may play the opening sound again or redirect the answer.
    AnswerRecorder* second = AnswerRecorder::create(e());
    open();
    EXPECT_TRUE(dialog->object().activeSelf());
    EXPECT_EQ(dialog->state(), MenuSetting::STATE_ANIMATING);
    EXPECT_EQ(sounds->count("Sound/button3"), 1);
    // No frame has run since open(), so these are the animation's starting values; they end at 0.6
    // and 1.
    EXPECT_EQ(dialog->maskSprite->alpha(), 0);
    EXPECT_EQ(dialog->settingObj->transform().localScale(), eng::Vec3(0, 0, 0));
    open(second); // while animating
    e().runFor(0.5f);
    EXPECT_EQ(dialog->state(), MenuSetting::STATE_SHOWING);
    EXPECT_FLOAT_EQ(dialog->maskSprite->alpha(), 0.6f);
    EXPECT_FLOAT_EQ(dialog->settingObj->transform().localScale().x, 1);
    open(second); // while open
    EXPECT_EQ(sounds->count("Sound/button3"), 1);

    tap(dialog->btnLeaveObj);
    e().runFor(0.5f);
    EXPECT_EQ(opener->heard, std::vector<std::string>{"onAnswerInt(0)"});
    EXPECT_TRUE(second->heard.empty());
}

TEST_F(MenuSettingTest, AnswersAfterTheCloseWithLeaveZeroAndBackKeyOrCancelOne) {
    enum class Close { Leave, Cancel, BackKey };
    struct Case {
        const char* name;
        Close close;
        const char* answer;
    };
    const Case cases[] = {
        {"leave", Close::Leave, "onAnswerInt(0)"},
        {"cancel", Close::Cancel, "onAnswerInt(1)"},
        {"back key", Close::BackKey, "onAnswerInt(1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case starts heard and the sound counts from empty, so the exact
        // comparisons below cover this one close.
        start(eng::PlatformKind::Other);
        openAndSettle();
        if (c.close == Close::BackKey)
            backKey();
        else
            tap(c.close == Close::Leave ? dialog->btnLeaveObj : dialog->btnCancelObj);
        EXPECT_EQ(dialog->state(), MenuSetting::STATE_ANIMATING);
        EXPECT_TRUE(opener->heard.empty()) << "not before the close";
        // The two waits bracket the close: still unfinished 0.3 s after the input, and by 0.5 s
        // the object is inactive and the answer has arrived.
        e().runFor(0.3f);
        EXPECT_TRUE(dialog->object().activeSelf()) << "active to the end of the close";
        EXPECT_TRUE(opener->heard.empty());
        e().runFor(0.2f);
        EXPECT_FALSE(dialog->object().activeSelf());
        EXPECT_EQ(dialog->state(), MenuSetting::STATE_READY);
        EXPECT_EQ(opener->heard, std::vector<std::string>{c.answer});
        EXPECT_EQ(sounds->count("Sound/button1"), 1);
    }
}

TEST_F(MenuSettingTest, PressesDuringTheOpenAndTheCloseDoNothing) {
    const bool music = GameSystem::Sys()->music();
    open();
    tap(dialog->btnItemObjs[MenuSetting::ITEM_MUSIC]);
    tap(dialog->btnLeaveObj);
    e().runFor(0.5f);
    EXPECT_EQ(GameSystem::Sys()->music(), music);
    EXPECT_EQ(dialog->state(), MenuSetting::STATE_SHOWING);

    // The cancel starts the close and the next two taps fall inside it. A leave that got through
    // would bring an answer of 0; the single 1 shows that it did not.
    tap(dialog->btnCancelObj);
    tap(dialog->btnItemObjs[MenuSetting::ITEM_MUSIC]);
    tap(dialog->btnLeaveObj);
    e().runFor(0.5f);
    EXPECT_EQ(GameSystem::Sys()->music(), music);
    EXPECT_EQ(opener->heard, std::vector<std::string>{"onAnswerInt(1)"});
}

TEST_F(MenuSettingTest, EachSwitchSavesItsInvertedPreferenceAndMovesItsKnobInATenthOfASecond) {
    struct Case {
        int item;
        const char* key;
    };
    const Case cases[] = {
        {MenuSetting::ITEM_MUSIC, GameSystem::REC_KEY_MUSIC},
        {MenuSetting::ITEM_SOUND, GameSystem::REC_KEY_SOUND},
        {MenuSetting::ITEM_HEART, GameSystem::REC_KEY_NOTIFY_HEART},
        {MenuSetting::ITEM_PRESENT, GameSystem::REC_KEY_NOTIFY_PRESENT},
        {MenuSetting::ITEM_SYLA, GameSystem::REC_KEY_NOTIFY_SYLA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        start(eng::PlatformKind::Other);
        // Stored before the opening, 1 makes the knob start at the on position, so the first tap
        // switches off and the second on again.
        e().prefs().setInt(c.key, 1);
        openAndSettle();
        const eng::Vec3 on = dialog->onPosition(), off = dialog->offPosition();
        EXPECT_EQ(knob(c.item)->transform().localPosition(), on);

        tap(dialog->btnItemObjs[static_cast<size_t>(c.item)]);
        // The default of -1 tells a missing key apart from a stored 0.
        EXPECT_EQ(e().prefs().getInt(c.key, -1), 0);
        EXPECT_EQ(sounds->count("Sound/button1"), 1);
        // Halfway through the 0.1 s move the knob lies strictly between both ends; 0.06 s more
        // makes 0.11 s, just past the end of it.
        e().runFor(0.05f);
        const float x = knob(c.item)->transform().localPosition().x;
        EXPECT_LT(x, on.x);
        EXPECT_GT(x, off.x);
        e().runFor(0.06f);
        EXPECT_EQ(knob(c.item)->transform().localPosition(), off);
        EXPECT_FLOAT_EQ(dialog->switchOnLabels[static_cast<size_t>(c.item)]->alpha(), 0);
        EXPECT_FLOAT_EQ(dialog->switchOffLabels[static_cast<size_t>(c.item)]->alpha(), 1);

        if (c.item == MenuSetting::ITEM_MUSIC) {
            EXPECT_EQ(GAudio::manager()->musicSource()->volume(), 0);
        }
        // The newest busy source belongs to the sound just played. Its volume drops to 0 for the
        // sound switch alone; the other four leave it at 1.
        GAudio::playSFX("Sound/button3");
        const float sfxVolume = GAudio::manager()->busySources().back()->volume();
        EXPECT_EQ(sfxVolume, c.item == MenuSetting::ITEM_SOUND ? 0 : 1);

        tap(dialog->btnItemObjs[static_cast<size_t>(c.item)]);
        e().runFor(0.1f);
        EXPECT_EQ(e().prefs().getInt(c.key, -1), 1);
        EXPECT_EQ(knob(c.item)->transform().localPosition(), on);
        EXPECT_EQ(dialog->state(), MenuSetting::STATE_SHOWING) << "a switch does not close";
    }
}

TEST_F(MenuSettingTest, ALanguageSwitchReTextsAndCallsTheOpenerOnceBeforeTheClose) {
    // Language 0 is set first so that the tap on the English toggle is a real change from 0 to 1.
    GameSystem::Sys()->language(0);
    openAndSettle();
    EXPECT_TRUE(dialog->chineseToggle->value());
    EXPECT_FALSE(dialog->englishToggle->value());
    EXPECT_TRUE(opener->heard.empty()) << "the toggles set by the opening call nothing";
    EXPECT_EQ(dialog->leaveLabel->text(), "離開");

    pointer->tap(dialog->englishToggle->object());
    EXPECT_EQ(GameSystem::Sys()->language(), 1);
    EXPECT_EQ(opener->heard, std::vector<std::string>{"onLanguage"});
    EXPECT_EQ(sounds->count("Sound/button1"), 1);
    EXPECT_EQ(dialog->leaveLabel->text(), "Exit");
    EXPECT_EQ(dialog->languageLabel->text(), "Language");
    EXPECT_EQ(dialog->state(), MenuSetting::STATE_SHOWING);

    pointer->tap(dialog->englishToggle->object()); // the one already on
    EXPECT_EQ(opener->count("onLanguage"), 1);
    tap(dialog->btnCancelObj);
    e().runFor(0.5f);
    EXPECT_EQ(opener->heard, (std::vector<std::string>{"onLanguage", "onAnswerInt(1)"}));

    // The second opening puts the toggles to language 1 without treating it as a change by the
    // player, so nothing is called.
    opener->heard.clear();
    openAndSettle();
    EXPECT_TRUE(dialog->englishToggle->value());
    EXPECT_TRUE(opener->heard.empty());
}

TEST_F(MenuSettingTest, ContactSendsTheAmountsToSupportAndLocksTheDialogForOneSecond) {
    start(eng::PlatformKind::Android);
    SdkAccount::give(e(), static_cast<eng::FakeTransport&>(e().web()),
                     R"({"level":3,"diamond":9,"coin":120})");
    openAndSettle();
    tap(dialog->btnContactObj);
    // Other plugin calls may be in the record, so it is filtered by method name. The amounts are
    // expected as text, the coins before the diamonds: 120 and then 9.
    std::vector<std::vector<std::string>> support;
    for (const eng::FakePlugin::Call& call : eng::FakePlugin::current().calls())
        if (call.method == "Support") support.push_back({call.text(0), call.text(1), call.text(2)});
    const GameSystem& sys = *GameSystem::Sys();
    ASSERT_EQ(sys.coin(), 120);
    EXPECT_EQ(support, (std::vector<std::vector<std::string>>{{"_GameSystem", "120", "9"}}));
    EXPECT_EQ(sounds->count("Sound/button1"), 1);
    EXPECT_EQ(dialog->state(), MenuSetting::STATE_ANIMATING);

    // At 0.8 s the lock still holds and this cancel is lost. The next 0.5 s leads to 1.3 s, past
    // the one second, so the dialog is showing again and the second cancel closes it.
    e().runFor(0.8f);
    tap(dialog->btnCancelObj);
    e().runFor(0.5f);
    EXPECT_TRUE(opener->heard.empty());
    EXPECT_EQ(dialog->state(), MenuSetting::STATE_SHOWING);
    tap(dialog->btnCancelObj);
    e().runFor(0.5f);
    EXPECT_EQ(opener->heard, std::vector<std::string>{"onAnswerInt(1)"});
}

} // namespace
} // namespace quiz::test
