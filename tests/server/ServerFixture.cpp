#include "tests/server/ServerFixture.h"

#include <httplib.h>

namespace quiz::test {

server::ServerSettings ServerFixture::testSettings() {
    server::ServerSettings s;
    s.hashKey = HASH_KEY;
    s.vipProductId = VIP_SKU;
    s.heartMax = 5;
    s.heartSeconds = 600;
    s.boosterPrices = BOOSTER_PRICES;
    return s;
}

void ServerFixture::startServer(const std::string& database) {
    server.reset();
    server::QuizServer::Options options;
    options.database = database;
    options.testControls = true;
    server = std::make_unique<server::QuizServer>(testSettings(), options);
    port = server->start();
    ASSERT_GT(port, 0);
}

GameClient ServerFixture::loggedIn(const std::string& deviceId) {
    GameClient d = device(deviceId);
    EXPECT_TRUE(d.registerAccount().result);
    EXPECT_TRUE(d.loginWithToken().result);
    return d;
}

eng::Json ServerFixture::control(const std::string& method, const std::string& path, const eng::Json& body,
                                 int* status) {
    httplib::Client http("127.0.0.1", port);
    auto res =
        method == "GET" ? http.Get(path.c_str()) : http.Post(path.c_str(), body.dump(), "application/json");
    if (status) *status = res ? res->status : 0;
    if (!res) return {};
    return eng::Json::parse(res->body).value;
}

std::string ServerFixture::accountsSnapshot() {
    std::string text;
    for (int64_t uid = 10001;; ++uid) {
        auto view = server->game().accountView(uid);
        if (!view) break;
        text += view->dump() + "\n";
    }
    return text;
}

} // namespace quiz::test

namespace quiz::test {

std::string ServerFixture::stateSnapshot(GameClient& d) {
    static const char* reads[] = {"game_stage_get_all_record",
                                  "mailbox_get_mail",
                                  "sign_info",
                                  "mission_info",
                                  "achievement_info",
                                  "entertainment_gift_box_info",
                                  "entertainment_lucky_wheel_info",
                                  "entertainment_magic_tree_info",
                                  "game_time_attack_get_info",
                                  "game_challenge_get_info",
                                  "game_survival_get_info"};
    std::string text;
    for (const char* action : reads) text += std::string(action) + " " + d.send(action).payload.dump() + "\n";
    return text;
}

void ServerFixture::profile(eng::Json values, int64_t uid) {
    if (uid) values.set("uid", uid);
    int status = 0;
    auto answer = control("POST", "/_fixture/profile", values, &status);
    ASSERT_EQ(status, 200) << answer.dump();
}

GameClient ServerFixture::playerFrom(const std::string& preset, const std::string& deviceId) {
    profile(GameClient::object({{"preset", preset}}));
    return loggedIn(deviceId);
}

} // namespace quiz::test
