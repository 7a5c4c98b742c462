// The command line: quiz-server [--port N] [--db FILE] [--settings FILE] [--data DIR] [--profile NAME]
// [--seed N] [--test-controls]
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quiz::server {

class ServerOptions {
public:
    int port = 0;
    std::string database;     // "" means the default file in the user's data folder
    std::string settingsPath; // "" means the game's assets/settings.json
    std::string dataDir;      // "" means apps/server/data of the source tree
    std::string profile = "new";
    std::optional<uint32_t> seed; // nothing: the server's fixed seed
    bool testControls = false;
    bool help = false;

    static std::optional<ServerOptions> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage();
    // $XDG_DATA_HOME/quiz-game/quiz-server.db, or ~/.local/share/...; created folders included.
    static std::string defaultDatabase();
};

} // namespace quiz::server
