/*
 * Drives a scripted player through a named road, frame by frame, and gathers what a test needs to
 * judge the run afterwards. The server starts with the object, while the engine lives only inside
 * walk(), so its results are copied into members before it goes. The player calls back into the
 * run at its steps: takePicture() stores and checks a picture, and verify() compares the screen
 * with the server's account. After each frame watchScenes() notes finished games, hub loads,
 * popups and the language of new pictures.
 */
#include "tests/e2e/RoadRun.h"

#include "apps/game/Roads.h"
#include "apps/game/ScriptedPlayer.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Label.h"
#include "gameplay/results/ResultTimeAttack.h"
#include "menus/GameMenu.h"
#include "menus/MenuStage.h"
#include "menus/StructStageItem.h"
#include "sdk/Tamberlyn2.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPicture.h"

#include <chrono>

namespace quiz::test {

// The transport gets shownLanguage as a function and not as a value, so each request is noted with
// the language shown when it leaves.
RoadRun::RoadRun(std::string road, eng::SystemLanguage language, const std::string& profile)
    : road_(std::move(road)), language_(language),
      server_(std::make_unique<GameServerProcess>(
          GameServerProcess::Options{.testControls = true, .profile = profile})),
      transport_(std::make_shared<RecordingTransport>(&RoadRun::shownLanguage)) {}

RoadRun::~RoadRun() = default;

std::string RoadRun::takePicture(HeadlessPicture& pictures, const std::string& screen,
                                 const std::vector<PictureCheck::Area>& widgets) {
    static const eng::Screenshot none;
    // The new shot is built before it is appended, so back() is still the previous picture here.
    // The first shot gets an empty one instead.
    shots_.push_back(PictureShot::take(screen, pictures.take(), widgets, HeadlessPicture::letterbox(),
                                       shots_.empty() ? none : shots_.back().picture));
    return shots_.back().problemText();
}

namespace {

// Reads the number a label starts with, skipping commas and stopping at any other character:
// "1,250/30" gives 1250. A label that does not start with a digit gives -1.
int digitsOf(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != ',')
            break;
    return digits.empty() ? -1 : std::stoi(digits);
}

// Gives "" when both agree, otherwise a piece ending in "; " so that several can be joined. Coins
// of 120 against 150 give "the header's coins 120 against the server's 150; ".
std::string mismatch(const char* what, long long shown, long long server) {
    return shown == server ? ""
                           : std::string(what) + " " + std::to_string(shown) + " against the server's " +
                                 std::to_string(server) + "; ";
}

} // namespace

// The header as the player sees it (and the game's own figures where the header shows none) against
// the server's account.
std::string RoadRun::verify(const std::string& checkpoint) {
    // Asked afresh at every checkpoint and kept in a local, since info points into it.
    const eng::Json account = server_->account(Networking::GetPlayerUID().value_or(""));
    const eng::Json* info = account.find("user_info");
    const GameMenu* hub = GameMenu::Instance();
    if (!info) return "no account on the server";
    if (!hub) return "no hub on the screen";
    const GameSystem& s = *GameSystem::Sys();
    // A key the account lacks reads as -1.
    auto server = [info](const char* key) { return info->find(key) ? info->find(key)->asLong() : -1; };
    std::string problems;
    if (checkpoint == RoadKit::kAfterStart) {
        problems += mismatch("the header's hearts", digitsOf(hub->heartLabel->text()), server("heart"));
        // The header shows the coins again when the hub next opens; the game holds them meanwhile.
        problems += mismatch("the game's coins", s.coin(), server("coin"));
    } else if (checkpoint == RoadKit::kAfterReward) {
        problems += mismatch("the header's coins", digitsOf(hub->coinLabel->text()), server("coin"));
        problems += mismatch("the header's level", digitsOf(hub->levelLabel->text()), server("level"));
        problems += mismatch("the game's experience", s.exp(), server("exp"));
    } else if (checkpoint == RoadKit::kHeader) {
        problems += mismatch("the header's diamonds", digitsOf(hub->diamondLabel->text()), server("diamond"));
        problems += mismatch("the header's coins", digitsOf(hub->coinLabel->text()), server("coin"));
        problems += mismatch("the header's hearts", digitsOf(hub->heartLabel->text()), server("heart"));
        problems += mismatch("the header's level", digitsOf(hub->levelLabel->text()), server("level"));
    } else if (checkpoint == RoadKit::kChildList) {
        problems += childListProblems();
    } else if (checkpoint == RoadKit::kTimeAttackRanking) {
        problems += rankingProblems();
    } else {
        // An unknown name is reported as a problem, so a misspelt checkpoint cannot pass as one
        // that held.
        return "no check named " + checkpoint;
    }
    // Only checkpoints that held are noted. Both lists grow together, so an index means the same
    // checkpoint in each, with "" where no picture had been taken yet.
    if (problems.empty()) {
        checked_.push_back(checkpoint);
        checkedAfter_.push_back(shots_.empty() ? "" : shots_.back().screen);
    }
    return problems;
}

// Stages 1 and 2 cleared with the stars the server's record gave, stage 3 new.
std::string RoadRun::childListProblems() {
    const MenuStage* stage = eng::Engine::current().findFirst<MenuStage>();
    if (!stage || stage->childRows().size() < 3) return "no child list of three rows";
    const GameSystem& s = *GameSystem::Sys();
    std::string problems;
    // Rows count from 0 and stage names from 1: row 2 is "stage 3", the one that must be new.
    for (int j = 0; j < 3; ++j) {
        const StructStageItem& row = *stage->childRows()[static_cast<size_t>(j)];
        int stars = 0;
        for (const eng::Ref<eng::Object>* star : {&row.starObj01, &row.starObj02, &row.starObj03})
            stars += (*star)->activeInHierarchy();
        const bool cleared = row.clearMarkObj->activeInHierarchy(),
                   isNew = row.newMarkObj->activeInHierarchy();
        const std::string name = "stage " + std::to_string(j + 1);
        if (j < 2 && (!cleared || isNew)) problems += name + " not shown cleared; ";
        // Agreeing with the record is not enough: a cleared stage needs at least one star, so 0
        // shown against 0 recorded is still a problem.
        if (j < 2 && (stars != s.GetStageStar(0, j) || stars < 1))
            problems += name + " shows " + std::to_string(stars) + " stars, the record " +
                        std::to_string(s.GetStageStar(0, j)) + "; ";
        if (j == 2 && (!isNew || stars != 0)) problems += name + " not shown new; ";
    }
    return problems;
}

// The player's own row of the excerpt: its name and the time the panel shows.
std::string RoadRun::rankingProblems() {
    const ResultTimeAttack* panel = eng::Engine::current().findFirst<ResultTimeAttack>();
    if (!panel) return "no time-attack panel";
    const ResultTimeAttack::RankContent& self = panel->selfContent;
    // Checked before the labels, which mean nothing to the player while the row is hidden.
    if (!self.contentObj || !self.contentObj->activeInHierarchy()) return "no row of the player's own";
    std::string problems;
    if (self.nameLabel->text() != Networking::GetPlayerName())
        problems += "the player's row names " + self.nameLabel->text() + "; ";
    // Two empty labels would be equal, so an empty time is refused first.
    if (self.timeLable->text().empty() || self.timeLable->text() != panel->currentTimeLabel->text())
        problems += "the player's row shows the time " + self.timeLable->text() + ", the panel " +
                    panel->currentTimeLabel->text() + "; ";
    return problems;
}

std::string RoadRun::shownLanguage() {
    const GameSystem* s = GameSystem::Sys();
    // Requests and frames can come before the game has its system, so this must answer without it.
    if (!s) return "";
    // Language 0 is Chinese, and every other value counts as English.
    return s->language() != 0 ? Tamberlyn2::VALUE_EN_US : Tamberlyn2::VALUE_ZH_TW;
}

// A game is over for good once its scene has gone: what it handed over stays until the next one.
void RoadRun::watchScenes(const eng::Engine& engine) {
    // Called once per frame. Comparing with the flags of the frame before turns "is in the scene"
    // into "has just left" or "has just entered".
    const bool inGame = engine.sceneName() == CONST::SCENE_GAME;
    const GameSystem* s = GameSystem::Sys();
    if (inGame_ && !inGame && s) games_.push_back({s->gameMode, s->gameStageIDStamp, s->gameScoreStamp});
    inGame_ = inGame;
    // A picture is taken after the frame, so the language is the one it shows.
    while (shotLanguages_.size() < shots_.size()) shotLanguages_.push_back(shownLanguage());
    const bool inHub = engine.sceneName() == CONST::SCENE_MENU;
    // Adds 1 only on the frame the hub appears: a hub open for 100 frames counts once, and a
    // return from a game counts again.
    hubLoads_ += inHub && !inHub_;
    inHub_ = inHub;
    const std::string popup = ScriptedPlayer::openPopupText();
    // A popup stays open over many frames, so a text equal to the last one noted is skipped.
    // Seeing A, B and A again gives three entries.
    if (!popup.empty() && (popups_.empty() || popups_.back() != popup)) popups_.push_back(popup);
}

bool RoadRun::walk() {
    const Roads::Builder* builder = Roads::find(road_);
    // Both are checked before an engine exists, so a failure here leaves the run without pictures,
    // log or time.
    if (!builder || server_->url().empty()) {
        failure_ =
            builder ? "the local game server did not start: " + server_->errorOutput() : "no road " + road_;
        return false;
    }
    const auto begun = std::chrono::steady_clock::now();
    eng::EngineConfig config = headlessConfig();
    config.paced = true;
    // Shared with the run, so that sent() can still be read when the engine is gone.
    config.transport = transport_;
    // Starts empty and is not kept, which makes every walk a fresh install.
    config.prefs = eng::PrefStore::inMemory();
    eng::Engine engine(config);
    // Set before the first scene is loaded, so the game finds it from its first frame.
    engine.platform().systemLanguage = language_;
    HeadlessPicture pictures(engine);
    // Each run has its own server and port, so the address is set before the first scene can send
    // a request.
    Tamberlyn2::SERVER_URL(server_->url());

    RoadKit kit(engine);
    kit.verify = [this](const std::string& checkpoint) { return verify(checkpoint); };
    kit.control = [this](const std::string& path, const eng::Json& body) {
        // A null body selects the GET form of the control, anything else is sent along.
        return body.isNull() ? server_->control(path) : server_->control(path, body);
    };
    ScriptedPlayer player(
        engine, (*builder)(kit),
        [&](const RoadStep::Picture& picture, const std::vector<PictureCheck::Area>& areas) {
            return takePicture(pictures, picture.screen, areas);
        },
        HeadlessPicture::letterbox());
    engine.loadScene(CONST::SCENE_INITIAL);
    // The order counts: the frame is run, the player acts on it and may take a picture, and
    // watchScenes() then gives that picture the language of the same frame.
    while (player.running()) {
        engine.step(1.0f / 60.0f);
        player.afterFrame();
        watchScenes(engine);
    }
    failure_ = player.failure();
    // Taken at once, while the engine still shows the screen on which the road failed.
    if (player.failed()) failurePicture_ = pictures.take();
    // Runs only for a road that reached its end, and before the log is copied, so lines it causes
    // are kept too.
    if (player.finished() && atEnd) atEnd(engine);
    // From here on, what callers may ask for later is copied out, as the engine ends with this
    // function.
    logLines_ = engine.log().lines();
    quitRequested_ = engine.platform().quitRequested();
    uid_ = Networking::GetPlayerUID().value_or("");
    // Covers building the engine, the whole road and atEnd, but not the start of the server, which
    // came with the constructor.
    wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    return player.finished();
}

} // namespace quiz::test
