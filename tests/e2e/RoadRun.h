// One walk of a named road by the scripted player, headless on a fresh install against its own fresh
// local game server: the engine paced over libcurl from "GameInitial", the system language given, and
// every picture step drawn by the desktop's drawing code and checked as it is taken.
#pragma once

#include "apps/game/PictureCheck.h"
#include "apps/game/PictureShot.h"
#include "engine/core/Engine.h"
#include "engine/desktop/Screenshot.h"
#include "engine/platform/Platform.h"
#include "tests/e2e/GameServerProcess.h"
#include "tests/e2e/RecordingTransport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quiz::test {

class RoadRun {
public:
    using Shot = PictureShot;

    // `profile` is the starting profile of the server's new accounts ("" for its default).
    RoadRun(std::string road, eng::SystemLanguage language, const std::string& profile = "");
    ~RoadRun();

    // Runs on the engine, before it goes, once the road has come to its end.
    std::function<void(eng::Engine&)> atEnd;

    // Walks the road to its end or its first failure; false when the road is unknown or no server came.
    bool walk();

    const std::string& failure() const { return failure_; }
    // The screen when the road failed.
    const eng::Screenshot& failurePicture() const { return failurePicture_; }
    double wallSeconds() const { return wallSeconds_; }
    const std::vector<Shot>& shots() const { return shots_; }
    // Beside each picture, the language the game showed when it was taken ("zh", "en").
    const std::vector<std::string>& shotLanguages() const { return shotLanguages_; }
    const std::vector<std::string>& logLines() const { return logLines_; }
    GameServerProcess& server() { return *server_; }
    // The account the run played, once logged in.
    const std::string& uid() const { return uid_; }
    // What the game held when each game ended: the start's id and the score it handed over.
    struct Game {
        int mode = 0;
        std::string id, score;
    };
    const std::vector<Game>& games() const { return games_; }
    // The texts of the game's popups seen open, in order.
    const std::vector<std::string>& popups() const { return popups_; }
    // The checkpoints that held, in order, and beside each the id of the last picture taken before it.
    const std::vector<std::string>& checked() const { return checked_; }
    const std::vector<std::string>& checkedAfter() const { return checkedAfter_; }
    // Every request of the protocol the game sent, in order, with the language it showed then.
    const std::vector<RecordingTransport::Sent>& sent() const { return transport_->sent(); }
    // How often the hub ("GameMenu") was loaded.
    int hubLoads() const { return hubLoads_; }
    // The game asked to quit by the time the road ended.
    bool quitRequested() const { return quitRequested_; }
    // The language the game shows now ("zh", "en"); "" before it has its system.
    static std::string shownLanguage();

private:
    std::string verify(const std::string& checkpoint);
    static std::string childListProblems();
    static std::string rankingProblems();
    void watchScenes(const eng::Engine& engine);
    std::string takePicture(class HeadlessPicture& pictures, const std::string& screen,
                            const std::vector<PictureCheck::Area>& areas);

    std::string road_;
    eng::SystemLanguage language_;
    std::unique_ptr<GameServerProcess> server_;
    std::shared_ptr<RecordingTransport> transport_;
    std::string failure_;
    eng::Screenshot failurePicture_;
    double wallSeconds_ = 0;
    std::vector<Shot> shots_;
    std::vector<std::string> shotLanguages_;
    std::vector<std::string> logLines_;
    std::string uid_;
    std::vector<Game> games_;
    bool inGame_ = false;
    bool inHub_ = false;
    int hubLoads_ = 0;
    bool quitRequested_ = false;
    std::vector<std::string> popups_;
    std::vector<std::string> checked_;
    std::vector<std::string> checkedAfter_;
};

} // namespace quiz::test
