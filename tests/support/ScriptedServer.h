// The game server as the tests script it over the fake transport: canned answer envelopes by action,
// and every request sent read back decoded (its form fields, its action, its payload with JSON types).
//
//   server.answer("game_stage_new", ScriptedServer::success(payload));
//   EXPECT_EQ(server.payloadOf("game_stage_new"), expected);
#pragma once

#include "engine/json/Json.h"
#include "engine/net/FakeTransport.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
struct EngineConfig;
}

namespace quiz::test {

class ScriptedServer {
public:
    // The answer envelope, with the payload encoded as a string the way the server sends it.
    static std::string envelope(bool result, const eng::Json& payload, const std::string& code = {});
    static std::string success(const eng::Json& payload = eng::Json::object()) {
        return envelope(true, payload);
    }
    static std::string refusal(const std::string& code, const eng::Json& payload = eng::Json::object()) {
        return envelope(false, payload, code);
    }
    // A JSON text the test writes inline; a typo is a failed test, not a null.
    static eng::Json json(std::string_view text);

    ScriptedServer() = default;
    explicit ScriptedServer(std::shared_ptr<eng::FakeTransport> transport) { attach(std::move(transport)); }
    void attach(std::shared_ptr<eng::FakeTransport> transport) { transport_ = std::move(transport); }
    eng::FakeTransport& web() const { return *transport_; }
    // A new fake transport for the engine made from `config`, scripted by this server.
    void serve(eng::EngineConfig& config);

    // The next request of the action gets this body (`steps` polls later); answers queue in order.
    void answer(const std::string& action, const std::string& body, int steps = 0);
    // Every request of the action, from now on.
    void answerAlways(const std::string& action, const std::string& body);
    // The next request of the action gets this transport outcome (a stall, an HTTP status, ...).
    void answer(const std::string& action, eng::FakeTransport::Answer outcome);
    // The whole login chain of a first run on the desktop, every time it is asked: registration, token
    // login, account info (with this "user_info"), name upload and binding; `appInfo` rides on the
    // binding's answer, which is the one the game reads after the login.
    void scriptLogin(const eng::Json& userInfo, const eng::Json& appInfo = {});

    // The requests sent with that action, oldest first.
    std::vector<std::shared_ptr<eng::WebRequest>> requestsOf(std::string_view action) const;
    std::size_t count(std::string_view action) const;
    // The "action" of every request sent, without the login chain's own actions.
    std::vector<std::string> gameActions() const;
    // A form field of the latest request of that action; "<no request>" when there is none.
    std::string field(std::string_view action, std::string_view name) const;
    // The "payload" of the latest request of that action, decoded; null when it has none or there is no
    // request.
    eng::Json payloadOf(std::string_view action) const;
    // The decoded payloads of every request of that action, oldest first.
    std::vector<eng::Json> payloadsOf(std::string_view action) const;

private:
    std::shared_ptr<eng::FakeTransport> transport_;
};

} // namespace quiz::test
