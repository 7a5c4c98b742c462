// The quiz scene "GamePlay" loaded headless on the fixture table, or on a copy of it with a few cells
// changed; the guide already done unless a test is about it, answers given by tapping the buttons.
#pragma once

#include "core/CONST.h"
#include "engine/json/Json.h"
#include "engine/prefs/PrefStore.h"
#include "gameplay/GamePlay.h"
#include "tests/gameplay/PlayFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiPointer.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <sstream>

namespace quiz::test {

class QuizScene : public PlayFixture {
protected:
    using Patch = std::function<void(eng::Json&)>;

    // A new engine on the fixture table changed by `patch`.
    void startWith(const Patch& patch, eng::PlatformKind platform = eng::PlatformKind::Other,
                   uint32_t seed = 1) {
        std::ifstream in(kPlayFixtureTable + "/Table.json");
        std::stringstream text;
        text << in.rdbuf();
        eng::Json table = eng::Json::parse(text.str()).value;
        patch(table);
        std::ofstream(folder.file("Table.json")) << table.dump();
        engine.reset();
        eng::EngineConfig config = headlessConfig(platform, seed);
        config.assetsDir = folder.path();
        engine = std::make_unique<eng::Engine>(config);
    }
    static void setting(eng::Json& table, const char* key, int value) {
        table[CONST::SHEET_SETTING].set(key, std::to_string(value));
    }
    // Every row of the stage sheet.
    static void stageCell(eng::Json& table, const char* key, const std::string& value) {
        eng::Json& sheet = table[CONST::SHEET_MODE_STAGE];
        eng::Json rows = eng::Json::array();
        for (const eng::Json& row : sheet.items()) {
            eng::Json copy = row;
            copy.set(key, value);
            rows.push_back(copy);
        }
        sheet = rows;
    }
    static void modeCell(eng::Json& table, const char* sheet, const char* key, const std::string& value) {
        table[sheet].set(key, value);
    }
    // A stage game of exactly `count` questions at stage 0.
    static Patch stageOf(int count) {
        return [count](eng::Json& t) {
            stageCell(t, CONST::KEY_QUES_BASE, std::to_string(count));
            stageCell(t, CONST::KEY_QUES_ADD, "0");
        };
    }

    struct Game {
        int mode = CONST::MODE_STAGE;
        int level = 0;
        bool timeBonus = false, timePunish = false, comboDouble = false, feverPro = false, diffHalf = false;
    };
    GamePlay* load(const Game& game, bool guideDone = true) {
        GameSystem& s = sys();
        s.gameMode = game.mode;
        s.currentLevel = game.level;
        s.usingItemTimeBonus = game.timeBonus;
        s.usingItemTimePunish = game.timePunish;
        s.usingItemComboDouble = game.comboDouble;
        s.usingItemFeverPro = game.feverPro;
        s.usingItemDiffHalf = game.diffHalf;
        e().prefs().setInt("GUIDE_PlayStart", guideDone ? 1 : 0);
        e().loadScene("GamePlay");
        frame();
        play = e().findFirst<GamePlay>();
        frame(); // the screen starts and sets itself up
        return play.get();
    }
    // Through the countdown: input unlocks with the start sign.
    void unlock(float dt = 1.0f / 60.0f) {
        ASSERT_TRUE(e().runUntil([&] { return !play->animating(); }, 100000, 30.0, dt)) << "never unlocked";
    }
    const QuestionItem::Question& current() const {
        return play->questions()[static_cast<size_t>(play->focusData())];
    }
    // Taps the button that is right (or wrong) for the current question.
    void answer(bool right) {
        const bool pressRight = current().isQuestionCorrect == right;
        UiPointer(e()).tap(pressRight ? *play->btnRightObj : *play->btnWrongObj);
    }
    // The screen's texts read back in the invariant form, whatever the locale.
    static float parsed(const std::string& text) {
        float value = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? value : -1;
    }
    float clock() const { return parsed(play->timeText()); }
    int score() const { return static_cast<int>(parsed(play->scoreText())); }
    int feverScore() const { return static_cast<int>(parsed(play->feverScoreText())); }

    TempFolder folder;
    eng::Ref<GamePlay> play; // reads as missing once the menu scene has replaced the quiz
};

} // namespace quiz::test
