// What the server must agree on with the client: the hash key and VIP product id from the settings file
// (the one the game reads), and from the game's table "Table" beside it the heart rules, so that
// "next_heart" matches the client's own recovery, and the booster prices the client checks before a stage.
#pragma once

#include <array>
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
    // Coins per booster, by booster id (the order of the stage start's booster keys).
    std::array<int, 8> boosterPrices{};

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
