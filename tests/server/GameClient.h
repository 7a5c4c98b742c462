// A device talking to the local game server the way the game's SDK does: base fields, the signed form,
// the envelope decoded. It keeps the device's token and access token like the SDK, so tests can walk
// the login chain.
#pragma once

#include "engine/json/Json.h"

#include <map>
#include <optional>
#include <string>

namespace quiz::test {

class GameClient {
public:
    using Fields = std::map<std::string, std::string>;
    enum class Encoding { UrlEncoded, Multipart };

    struct Answer {
        int status = 0;
        std::string contentType;
        std::string body;
        bool isEnvelope = false; // a JSON object with a boolean "result"
        bool result = false;
        std::string code;
        eng::Json envelope;
        eng::Json payload; // the decoded "payload" object (null when it is none)
        const eng::Json& userInfo() const { return *payloadMember("user_info"); }
        const eng::Json& appInfo() const { return *payloadMember("app_info"); }
        const eng::Json* payloadMember(const char* key) const;
    };

    GameClient(int port, std::string hashKey, std::string deviceId = "DESKTOP-DEV-0001");

    // The fields the SDK would send for this action, signed.
    Fields form(const std::string& action, const std::optional<eng::Json>& payload = std::nullopt) const;
    Answer send(const std::string& action, const std::optional<eng::Json>& payload = std::nullopt,
                Encoding encoding = Encoding::UrlEncoded);
    Answer sendFields(const Fields& fields, Encoding encoding = Encoding::UrlEncoded,
                      const std::string& path = "/Numarill/v1/");
    Answer postBody(const std::string& body, const std::string& contentType,
                    const std::string& path = "/Numarill/v1/");

    // The SDK's steps; each stores what the SDK would store.
    Answer registerAccount();
    Answer loginWithToken();
    Answer loginWithNetworkId(const std::string& id);
    Answer getInfo() { return send("user_get_info"); }
    Answer setName(const std::string& name);
    Answer bind(const std::string& id);

    // "name=value&..." URL-encoded, in the map's order.
    static std::string urlEncode(const Fields& fields);
    static eng::Json object(std::initializer_list<std::pair<const char*, eng::Json>> members);
    static eng::Json array(std::initializer_list<eng::Json> items);
    static Answer decode(int status, std::string contentType, std::string body);

    int port;
    std::string hashKey;
    std::string deviceId;
    std::string token;
    std::string accessToken;
    std::string lang = "zh";
};

} // namespace quiz::test
