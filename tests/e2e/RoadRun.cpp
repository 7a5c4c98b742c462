#include "tests/e2e/RoadRun.h"

#include "apps/game/Roads.h"
#include "apps/game/ScriptedPlayer.h"
#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/net/CurlTransport.h"
#include "engine/prefs/PrefStore.h"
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
    }
    failure_ = player.failure();
    logLines_ = engine.log().lines();
    uid_ = Networking::GetPlayerUID().value_or("");
    wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    return player.finished();
}

} // namespace quiz::test
