/*
 * Builds the fake transport that answers the five login requests, each payload wrapped in the
 * result envelope by success().
 */
#include "bench/support/ScriptedLogin.h"

#include "engine/json/Json.h"

namespace quiz::bench {

std::string success(const std::string& payload) {
    eng::Json answer = eng::Json::object();
    answer.set("result", true);
    // The payload goes in as one string value, not as a nested object.
    answer.set("payload", payload);
    return answer.dump();
}

std::shared_ptr<eng::FakeTransport> scriptedLogin(const std::string& userInfo) {
    auto web = std::make_shared<eng::FakeTransport>();
    // Pasted in as raw text, so userInfo must itself be valid JSON.
    const std::string info = R"({"user_info":)" + userInfo + "}";
    const struct {
        const char* action;
        std::string payload;
    } answers[] = {{"user_register", R"({"token":"tok-1"})"},
                   {"user_login", R"({"access_token":"acc-1"})"},
                   {"user_get_info", info},
                   {"user_set_name", info},
                   {"user_bind", info}};
    for (const auto& a : answers)
        web->answerAlways(eng::FakeTransport::action(a.action), eng::FakeTransport::Answer::ok(success(a.payload)));
    return web;
}

} // namespace quiz::bench
