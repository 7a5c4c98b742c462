/*
 * Turns an action and its optional payload into a signed form, posts it to the server on the local
 * machine and decodes what comes back. send() joins form() and sendFields(), while postBody()
 * takes a finished body, for tests that reorder or damage one; both ways of posting end in
 * decode(). The token and the access token are the state that links the calls: form() puts the
 * current ones into each request, and the register and login steps replace them. So registration
 * comes before the token login, which in turn supplies the access token.
 */
#include "tests/server/GameClient.h"

#include "sdk/RequestSignature.h"

#include <httplib.h>

namespace quiz::test {

GameClient::GameClient(int port, std::string hashKey, std::string deviceId)
    : port(port), hashKey(std::move(hashKey)), deviceId(std::move(deviceId)) {}

// A missing member gives a shared null value and not a null pointer, so callers can chain straight
// on. Otherwise the pointer leads into this answer's payload and must not outlive the answer.
const eng::Json* GameClient::Answer::payloadMember(const char* key) const {
    static const eng::Json none;
    const eng::Json* v = payload.find(key);
    return v ? v : &none;
}

// Uses the HTTP library's own encoder, so a body built here for postBody() is escaped by the same
// library that sendFields() posts with.
std::string GameClient::urlEncode(const Fields& fields) {
    return httplib::detail::params_to_query_str(httplib::Params(fields.begin(), fields.end()));
}

eng::Json GameClient::object(std::initializer_list<std::pair<const char*, eng::Json>> members) {
    eng::Json o = eng::Json::object();
    for (const auto& [k, v] : members) o.set(k, v);
    return o;
}

eng::Json GameClient::array(std::initializer_list<eng::Json> items) {
    eng::Json a = eng::Json::array();
    for (const auto& item : items) a.push_back(item);
    return a;
}

GameClient::Fields GameClient::form(const std::string& action,
                                    const std::optional<eng::Json>& payload) const {
    // The token fields are present even while they are empty, as in the very first registration.
    Fields f{
        {"action", action},       {"device_id", deviceId}, {"token", token}, {"access_token", accessToken},
        {"store", "google_play"}, {"version", "1"},        {"lang", lang}};
    // The payload goes in as JSON text. With no payload the field is left out, not sent empty.
    if (payload) f["payload"] = payload->dump();
    // Signed last, over all the fields above and before "hash" itself is in the map. A field
    // changed after this needs a new signature.
    f["hash"] = RequestSignature::sign(f, hashKey);
    return f;
}

GameClient::Answer GameClient::decode(int status, std::string contentType, std::string body) {
    Answer a;
    a.status = status;
    a.contentType = std::move(contentType);
    a.body = std::move(body);
    // Parses the member, because the parameter has just been moved from.
    auto parsed = eng::Json::parse(a.body);
    const eng::Json* result = parsed.value.find("result");
    a.isEnvelope = parsed.outcome == eng::Json::Parsed::Outcome::Object && result && result->isBool();
    if (!a.isEnvelope) return a;
    // Copied and not moved, since "result" still points into the parsed value and is read on the
    // next line.
    a.envelope = parsed.value;
    a.result = result->asBool();
    if (const eng::Json* code = a.envelope.find("code")) a.code = code->asString();
    if (const eng::Json* payload = a.envelope.find("payload"); payload && payload->isString()) {
        auto inner = eng::Json::parse(payload->asString());
        // Text that does not parse to an object leaves the payload null, and the answer still
        // counts as an envelope.
        if (inner.outcome == eng::Json::Parsed::Outcome::Object) a.payload = inner.value;
    }
    return a;
}

GameClient::Answer GameClient::postBody(const std::string& body, const std::string& contentType,
                                        const std::string& path) {
    // Each call opens its own client, so copies of a GameClient share no connection and can send
    // from different threads.
    httplib::Client http("127.0.0.1", port);
    http.set_read_timeout(30, 0);
    auto res = http.Post(path.c_str(), body, contentType.c_str());
    // With no response at all the answer keeps its defaults: status 0 and no envelope.
    if (!res) return Answer{};
    return decode(res->status, res->get_header_value("Content-Type"), res->body);
}

GameClient::Answer GameClient::sendFields(const Fields& fields, Encoding encoding, const std::string& path) {
    httplib::Client http("127.0.0.1", port);
    http.set_read_timeout(30, 0);
    httplib::MultipartFormDataItems items;
    // The empty file name and content type make each part a plain field and not an upload.
    for (const auto& [k, v] : fields) items.push_back({k, v, "", ""});
    httplib::Params params(fields.begin(), fields.end());
    auto res =
        encoding == Encoding::Multipart ? http.Post(path.c_str(), items) : http.Post(path.c_str(), params);
    if (!res) return Answer{};
    return decode(res->status, res->get_header_value("Content-Type"), res->body);
}

GameClient::Answer GameClient::send(const std::string& action, const std::optional<eng::Json>& payload,
                                    Encoding encoding) {
    return sendFields(form(action, payload), encoding);
}

// Sets the token only; the access token stays as it was until a login.
GameClient::Answer GameClient::registerAccount() {
    Answer a = send("user_register");
    token = a.payloadMember("token")->asString();
    return a;
}

GameClient::Answer GameClient::loginWithToken() {
    Answer a = send("user_login", object({{"type", "token"}, {"value", token}}));
    // A refused login keeps the access token the device already had.
    if (a.result) accessToken = a.payloadMember("access_token")->asString();
    return a;
}

// This login can move the device to another account, so on success both tokens are replaced
// together. Keeping the old token would let the next token login go back to the former account.
GameClient::Answer GameClient::loginWithNetworkId(const std::string& id) {
    Answer a = send("user_login", object({{"type", "network"}, {"value", id}}));
    if (a.result) {
        accessToken = a.payloadMember("access_token")->asString();
        token = a.payloadMember("token")->asString();
    }
    return a;
}

GameClient::Answer GameClient::setName(const std::string& name) {
    return send("user_set_name", object({{"name", name}}));
}

GameClient::Answer GameClient::bind(const std::string& id) {
    return send("user_bind", object({{"value", id}}));
}

} // namespace quiz::test
