/*
 * Plays a survival quiz into fever: a changed copy of the table goes to a temporary folder, an
 * engine is built on it, the scene is loaded and right answers are pressed frame by frame. open()
 * chains the other helpers and gives back an empty quiz when the scene has no GamePlay or fever is
 * off at the end.
 */
#include "bench/support/FeverQuiz.h"

#include "core/CONST.h"
#include "core/GameSystem.h"
#include "engine/json/Json.h"
#include "engine/prefs/PrefStore.h"
#include "gameplay/GamePlay.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace quiz::bench {

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kMaxAnswers = 400;

// The shipped table with a fever drain of 0, in a folder of its own.
std::string feverTableDir() {
    // Built by the first call and kept in the static, so later engines reuse the same file; the
    // process id in the folder name keeps parallel runs apart.
    static const std::string dir = [] {
        std::ifstream in(std::string(QUIZ_SOURCE_DIR) + "/assets/Table.json");
        std::stringstream text;
        text << in.rdbuf();
        eng::Json table = eng::Json::parse(text.str()).value;
        table[CONST::SHEET_SETTING].set(CONST::KEY_FEVER_CONSUME, "0");
        const auto folder = std::filesystem::temp_directory_path() / ("quiz-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "Table.json") << table.dump();
        return folder.string();
    }();
    return dir;
}

} // namespace

std::unique_ptr<eng::Engine> FeverQuiz::newEngine() {
    eng::EngineConfig config;
    config.assetsDir = feverTableDir();
    return std::make_unique<eng::Engine>(config);
}

GamePlay* FeverQuiz::startSurvival(eng::Engine& engine) {
    GameSystem::Sys()->gameMode = CONST::MODE_SURVIVAL;
    engine.prefs().setInt("GUIDE_PlayStart", 1);
    engine.loadScene("GamePlay");
    engine.step(kDt);
    GamePlay* play = engine.findFirst<GamePlay>();
    if (play) engine.runUntil([&] { return !play->animating(); });
    return play;
}

void FeverQuiz::answerRight(GamePlay& play) {
    // focusData() is used as an index without a check, so a question must be in focus.
    const auto& question = play.questions()[static_cast<size_t>(play.focusData())];
    play.onBtnAnswerClicked(question.isQuestionCorrect ? play.btnRightObj.get() : play.btnWrongObj.get());
}

FeverQuiz FeverQuiz::open() {
    FeverQuiz quiz{newEngine()};
    quiz.play = startSurvival(*quiz.engine);
    if (!quiz.play) return {};
    // Ends with fever on and question index 30 or later in focus, or after 400 answers, so that a
    // run without fever still ends.
    for (int n = 0; n < kMaxAnswers && (!quiz.play->feverOn() || quiz.play->focusData() < 30); ++n) {
        answerRight(*quiz.play);
        quiz.engine->step(kDt);
    }
    if (!quiz.play->feverOn()) return {};
    for (int i = 0; i < 120; ++i) quiz.engine->step(kDt);
    return quiz;
}

} // namespace quiz::bench
