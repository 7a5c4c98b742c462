#include "tests/e2e/RoadRun.h"

#include "apps/game/Roads.h"
#include "apps/game/ScriptedPlayer.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/net/CurlTransport.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Label.h"
#include "menus/GameMenu.h"
#include "sdk/Tamberlyn2.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPicture.h"

#include <chrono>

namespace quiz::test {

RoadRun::RoadRun(std::string road, eng::SystemLanguage language)
    : road_(std::move(road)), language_(language),
      server_(std::make_unique<GameServerProcess>(GameServerProcess::Options{.testControls = true})) {}

RoadRun::~RoadRun() = default;

std::string RoadRun::takePicture(HeadlessPicture& pictures, const std::string& screen,
                                 const std::vector<PictureCheck::Area>& areas) {
    Shot shot{screen, pictures.take(), areas, {}};
    static const eng::Screenshot none;
    shot.problems = PictureCheck::check(shot.picture, shots_.empty() ? none : shots_.back().picture, areas);
    std::string text;
    for (const std::string& problem : shot.problems) text += (text.empty() ? "" : "; ") + problem;
    shots_.push_back(std::move(shot));
    return text;
}

namespace {

int digitsOf(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
        else if (c != ',') break;
    return digits.empty() ? -1 : std::stoi(digits);
}

std::string mismatch(const char* what, long long shown, long long server) {
    return shown == server ? "" : std::string(what) + " " + std::to_string(shown) + " against the server's " +
                                      std::to_string(server) + "; ";
}

} // namespace

// The header as the player sees it (and the game's own figures where the header shows none) against
// the server's account.
std::string RoadRun::verify(const std::string& checkpoint) {
    const eng::Json account = server_->account(Networking::GetPlayerUID().value_or(""));
    const eng::Json* info = account.find("user_info");
    const GameMenu* hub = GameMenu::Instance();
    if (!info) return "no account on the server";
    if (!hub) return "no hub on the screen";
    const GameSystem& s = *GameSystem::Sys();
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
    } else {
        return "no check named " + checkpoint;
    }
    if (problems.empty()) checked_.push_back(checkpoint);
    return problems;
}

// A game is over for good once its scene has gone: what it handed over stays until the next one.
void RoadRun::watchGames(const eng::Engine& engine) {
    const bool inGame = engine.sceneName() == CONST::SCENE_GAME;
    const GameSystem* s = GameSystem::Sys();
    if (inGame_ && !inGame && s) games_.push_back({s->gameStageIDStamp, s->gameScoreStamp});
    inGame_ = inGame;
    const std::string popup = ScriptedPlayer::openPopupText();
    if (!popup.empty() && (popups_.empty() || popups_.back() != popup)) popups_.push_back(popup);
}

bool RoadRun::walk() {
    const Roads::Builder* builder = Roads::find(road_);
    if (!builder || server_->url().empty()) {
        failure_ = builder ? "the local game server did not start: " + server_->errorOutput() : "no road " + road_;
        return false;
    }
    const auto begun = std::chrono::steady_clock::now();
    eng::EngineConfig config = headlessConfig();
    config.paced = true;
    config.transport = std::make_shared<eng::CurlTransport>();
    config.prefs = eng::PrefStore::inMemory();
    eng::Engine engine(config);
    engine.platform().systemLanguage = language_;
    HeadlessPicture pictures(engine);
    Tamberlyn2::SERVER_URL(server_->url());

    RoadKit kit(engine);
    kit.verify = [this](const std::string& checkpoint) { return verify(checkpoint); };
    ScriptedPlayer player(
        engine, (*builder)(kit),
        [&](const std::string& screen, const std::vector<PictureCheck::Area>& areas) {
            return takePicture(pictures, screen, areas);
        },
        HeadlessPicture::letterbox());
    engine.loadScene(CONST::SCENE_INITIAL);
    while (player.running()) {
        engine.step(1.0f / 60.0f);
        player.afterFrame();
        watchGames(engine);
    }
    failure_ = player.failure();
    logLines_ = engine.log().lines();
    uid_ = Networking::GetPlayerUID().value_or("");
    wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    return player.finished();
}

} // namespace quiz::test
