// What the server must agree on with the client: the hash key and VIP product id from the settings file
// (the one the game reads), and the heart rules from the game's table "Table" beside it, so that
// "next_heart" matches the client's own recovery.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quiz::server {

class ServerSettings {
public:
    std::string hashKey;
    std::string vipProductId;
    int heartMax = 0;
    int64_t heartSeconds = 0;

    // Reads `settingsPath` and the Table.json in the same folder. Nothing on failure, with the reason in
    // `error`.
    static std::optional<ServerSettings> load(const std::string& settingsPath, std::string& error);
    // The settings file the game ships, relative to the source tree.
    static std::string defaultPath();

private:
    static bool readSettings(const std::string& path, ServerSettings& out, std::string& error);
    static bool readTable(const std::string& path, ServerSettings& out, std::string& error);
};

} // namespace quiz::server
