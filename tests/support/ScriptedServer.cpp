/*
 * Scripts a fake transport with answers chosen by a request's "action" field, and reads the sent
 * requests back from that same transport. A transport must be attached, by the constructor, attach
 * or serve, before anything is scripted or read. Answers are built as an envelope whose payload is
 * JSON text inside JSON, and the read side parses the "payload" form field in turn.
 */
#include "tests/support/ScriptedServer.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quiz::test {

namespace {

// These are the same five actions that scriptLogin answers. An action added there must be added
// here too, or it will show up in gameActions.
constexpr std::string_view kLoginActions[] = {"user_register", "user_login", "user_get_info", "user_set_name",
                                              "user_bind"};

bool isLoginAction(std::string_view action) {
    return std::find(std::begin(kLoginActions), std::end(kLoginActions), action) != std::end(kLoginActions);
}

eng::Json decoded(const eng::WebRequest& request) {
    // A request without a payload field decodes to a default Json instead of being parsed.
    if (!request.form().contains("payload")) return {};
    return eng::Json::parse(request.form().value("payload")).value;
}

} // namespace

void ScriptedServer::serve(eng::EngineConfig& config) {
    auto transport = std::make_shared<eng::FakeTransport>();
    // The config and this server share one transport, so answers scripted here reach the engine
    // made from the config.
    config.transport = transport;
    attach(std::move(transport));
}

std::string ScriptedServer::envelope(bool result, const eng::Json& payload, const std::string& code) {
    eng::Json answer = eng::Json::object();
    answer.set("result", result);
    if (!code.empty()) answer.set("code", code);
    // The payload is dumped to text first and stored as a string, so {"a":1} travels as
    // "payload":"{\"a\":1}" and the reader has to parse twice.
    answer.set("payload", payload.dump());
    return answer.dump();
}

eng::Json ScriptedServer::json(std::string_view text) {
    eng::Json::Parsed parsed = eng::Json::parse(text);
    // EXPECT marks the test as failed but does not stop it, so a value is still returned.
    EXPECT_NE(parsed.outcome, eng::Json::Parsed::Outcome::NoValue) << "not JSON: " << text;
    return std::move(parsed.value);
}

void ScriptedServer::answer(const std::string& action, const std::string& body, int steps) {
    web().answerAction(action, eng::FakeTransport::Answer::ok(body, steps));
}

void ScriptedServer::answerAlways(const std::string& action, const std::string& body) {
    web().answerAlways(eng::FakeTransport::action(action), eng::FakeTransport::Answer::ok(body));
}

void ScriptedServer::answer(const std::string& action, eng::FakeTransport::Answer outcome) {
    web().answerAction(action, std::move(outcome));
}

void ScriptedServer::scriptLogin(const eng::Json& userInfo, const eng::Json& appInfo) {
    eng::Json info = eng::Json::object();
    info.set("user_info", userInfo);
    eng::Json bound = info;
    // app_info goes into the binding's answer alone, and a null appInfo leaves the field out
    // altogether.
    if (!appInfo.isNull()) bound.set("app_info", appInfo);
    answerAlways("user_register", success(json(R"({"token":"tok-1"})")));
    answerAlways("user_login", success(json(R"({"access_token":"acc-1"})")));
    answerAlways("user_get_info", success(info));
    answerAlways("user_set_name", success(info));
    answerAlways("user_bind", success(bound));
}

std::vector<std::shared_ptr<eng::WebRequest>> ScriptedServer::requestsOf(std::string_view action) const {
    std::vector<std::shared_ptr<eng::WebRequest>> out;
    for (const auto& request : web().requests())
        if (request->form().value("action") == action) out.push_back(request);
    return out;
}

std::size_t ScriptedServer::count(std::string_view action) const { return web().countAction(action); }

std::vector<std::string> ScriptedServer::gameActions() const {
    std::vector<std::string> out;
    for (const std::string& action : web().actions())
        if (!isLoginAction(action)) out.push_back(action);
    return out;
}

std::string ScriptedServer::field(std::string_view action, std::string_view name) const {
    auto request = web().lastWithAction(action);
    return request ? request->form().value(name) : std::string("<no request>");
}

eng::Json ScriptedServer::payloadOf(std::string_view action) const {
    auto request = web().lastWithAction(action);
    return request ? decoded(*request) : eng::Json();
}

std::vector<eng::Json> ScriptedServer::payloadsOf(std::string_view action) const {
    std::vector<eng::Json> out;
    // A request without a payload still adds an entry, so the indexes match those of requestsOf.
    for (const auto& request : requestsOf(action)) out.push_back(decoded(*request));
    return out;
}

} // namespace quiz::test
