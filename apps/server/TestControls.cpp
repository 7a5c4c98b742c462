/*
 * Gives tests HTTP routes that steer the game server and look inside it. install() binds each
 * route to a small handler that reads its input, calls the GameServer or one of its parts and
 * answers in JSON through the helpers above it. The handlers hold `game` by reference, so it must
 * outlive the HTTP server's use of them.
 */
#include "apps/server/TestControls.h"

#include "apps/server/GameServer.h"

#include <httplib.h>

namespace quiz::server {
namespace {

void answer(httplib::Response& res, const eng::Json& body, int status = 200) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void refuse(httplib::Response& res, const std::string& error) {
    eng::Json body = eng::Json::object();
    body.set("error", error);
    answer(res, body, 400);
}

// The JSON object of a control's body; an empty body is an empty object.
std::optional<eng::Json> bodyObject(const httplib::Request& req, httplib::Response& res) {
    if (req.body.empty()) return eng::Json::object();
    auto parsed = eng::Json::parse(req.body);
    if (parsed.outcome != eng::Json::Parsed::Outcome::Object) {
        // The response is already filled in when nothing is returned, so the caller must leave at
        // once; answering again would overwrite the refusal.
        refuse(res, "the body must be a JSON object");
        return std::nullopt;
    }
    return std::move(parsed.value);
}

eng::Json clockState(GameServer& game) {
    eng::Json state = eng::Json::object();
    state.set("now", game.clock().now());
    state.set("frozen", game.clock().frozen());
    return state;
}

void setClock(GameServer& game, const eng::Json& control, httplib::Response& res) {
    const eng::Json* set = control.find("set");
    const eng::Json* advance = control.find("advance");
    // The first usable member wins: {"set": 100, "advance": 5} freezes the clock at 100 and
    // ignores the 5. A "set" that is not a number is passed over, and the request is refused only
    // if "advance" and "real" don't serve either.
    if (set && set->isNumber())
        game.clock().set(set->asLong());
    else if (advance && advance->isNumber())
        game.clock().advance(advance->asLong());
    else if (control.find("real") && control.find("real")->asBool())
        game.clock().reset();
    else
        return refuse(res, "give \"set\", \"advance\" (whole seconds) or \"real\": true");
    // Read after the change, so the test learns the resulting time without a second request.
    answer(res, clockState(game));
}

eng::Json ok() {
    eng::Json body = eng::Json::object();
    body.set("ok", true);
    return body;
}

} // namespace

void TestControls::install(httplib::Server& http, GameServer& game) {
    http.Post("/_fixture/reset", [&game](const httplib::Request&, httplib::Response& res) {
        game.reset();
        answer(res, ok());
    });
    http.Post("/_fixture/profile", [&game](const httplib::Request& req, httplib::Response& res) {
        // An empty body is allowed and reaches loadProfile() as an empty object.
        auto control = bodyObject(req, res);
        if (!control) return;
        std::string error;
        auto uid = game.loadProfile(*control, error);
        if (!uid) return refuse(res, error);
        eng::Json body = ok();
        body.set("uid", std::to_string(*uid));
        answer(res, body);
    });
    // The limit of 15 digits keeps std::stoll in range: the largest id, 999999999999999, fits a
    // 64-bit integer. An id of 16 digits doesn't match the route at all, while an unknown one
    // within the limit gets the 400 below.
    http.Get(R"(/_fixture/account/(\d{1,15}))", [&game](const httplib::Request& req, httplib::Response& res) {
        auto view = game.accountView(std::stoll(req.matches[1].str()));
        if (!view) return refuse(res, "no such account");
        answer(res, *view);
    });
    http.Get("/_fixture/clock",
             [&game](const httplib::Request&, httplib::Response& res) { answer(res, clockState(game)); });
    http.Post("/_fixture/clock", [&game](const httplib::Request& req, httplib::Response& res) {
        if (auto control = bodyObject(req, res)) setClock(game, *control, res);
    });
    http.Post("/_fixture/fail", [&game](const httplib::Request& req, httplib::Response& res) {
        auto control = bodyObject(req, res);
        if (!control) return;
        std::string error;
        // Arming waits until fromJson() has accepted the control, so a bad one leaves the armed
        // failures as they were.
        auto failure = ArmedFailures::fromJson(*control, error);
        if (!failure) return refuse(res, error);
        game.failures().arm(std::move(*failure));
        answer(res, ok());
    });
    http.Get("/_fixture/log", [&game](const httplib::Request&, httplib::Response& res) {
        eng::Json body = eng::Json::object();
        body.set("requests", game.requestLog().toJson());
        answer(res, body);
    });
    http.Post("/_fixture/log/clear", [&game](const httplib::Request&, httplib::Response& res) {
        game.requestLog().clear();
        answer(res, ok());
    });
    http.Post("/_fixture/config", [&game](const httplib::Request& req, httplib::Response& res) {
        auto control = bodyObject(req, res);
        if (!control) return;
        const eng::Json* version = control->find("min_version");
        // The version must be a JSON integer: a number in quotes is refused, and a missing one has
        // no default.
        if (!version || !(version->isInt() || version->isLong())) return refuse(res, "give \"min_version\"");
        game.setMinVersion(version->asLong());
        answer(res, ok());
    });
}

} // namespace quiz::server
