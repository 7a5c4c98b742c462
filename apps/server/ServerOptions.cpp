/*
 * Turns the command line into a ServerOptions value, builds the help text and offers a default
 * database path. parse() walks the arguments once from left to right and gives up at the first bad
 * one, so a caller gets either a full set of options or nothing plus a reason in `error`. No path
 * is opened or checked while parsing. Only defaultDatabase() reads the environment and touches the
 * disk.
 */
#include "apps/server/ServerOptions.h"

#include "apps/server/FormReader.h"
#include "apps/server/QuizServer.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace quiz::server {

// The limits are printed from the constants themselves, so the help follows when one of them
// changes; the body limit is rounded down to whole KB.
std::string ServerOptions::usage() {
    using Q = QuizServer;
    return "usage: quiz-server [--port N] [--db FILE] [--settings FILE] [--data DIR] [--profile NAME]\n"
           "                   [--seed N] [--test-controls]\n"
           "  --port N         port on 127.0.0.1 (0, the default, picks a free one)\n"
           "  --db FILE        SQLite database (\":memory:\" for none kept)\n"
           "  --settings FILE  the game's settings.json (Table.json is read beside it)\n"
           "  --data DIR       folder of content.json and profiles.json (default: the source tree's)\n"
           "  --profile NAME   the profile new accounts start from (default \"new\")\n"
           "  --seed N         seed of the gift and wheel draws (default fixed)\n"
           "  --test-controls  serve the /_fixture/ controls for tests\n"
           "limits:\n  " +
           std::to_string(Q::MAX_CONNECTIONS) + " connections served at once (more wait), " +
           std::to_string(Q::LISTEN_BACKLOG) + " queued by the system\n  a kept-alive connection idle for " +
           std::to_string(Q::IDLE_SECONDS) + " s is closed\n  a request that stalls for " +
           std::to_string(Q::READ_TIMEOUT_MS) + " ms while it is read is refused\n  " +
           std::to_string(Q::KEEP_ALIVE_REQUESTS) + " requests a connection; form bodies up to " +
           std::to_string(FormReader::MAX_BODY_BYTES / 1024) + " KB\n";
}

// A repeated option keeps its last value, and --help does not end the walk: a bad option after it
// still fails.
std::optional<ServerOptions> ServerOptions::parse(const std::vector<std::string>& args, std::string& error) {
    ServerOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool takesValue = a == "--port" || a == "--db" || a == "--settings" || a == "--data" ||
                          a == "--profile" || a == "--seed";
        // Lets each branch below read args[++i] without a bounds test. With "--port" as the last
        // argument, i + 1 equals args.size() and the error is "--port needs a value". A new option
        // with a value must be listed in takesValue too.
        if (takesValue && i + 1 >= args.size()) {
            error = a + " needs a value";
            return std::nullopt;
        }
        if (a == "--port") {
            const std::string& v = args[++i];
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.port);
            // from_chars stops at the first character it can't use, so the end pointer is tested
            // as well: "80x" yields 80 without an error code but leaves the "x".
            if (ec != std::errc() || end != v.data() + v.size() || o.port < 0 || o.port > 65535) {
                error = "--port takes a number from 0 to 65535, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--db") {
            o.database = args[++i];
        } else if (a == "--settings") {
            o.settingsPath = args[++i];
        } else if (a == "--data") {
            o.dataDir = args[++i];
        } else if (a == "--profile") {
            o.profile = args[++i];
        } else if (a == "--seed") {
            const std::string& v = args[++i];
            uint32_t seed = 0;
            // The unsigned target makes from_chars refuse a minus sign, and 4294967296 comes back
            // as out of range, so no separate range test is needed.
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            o.seed = seed;
            if (ec != std::errc() || end != v.data() + v.size()) {
                error = "--seed takes a whole number from 0 to 4294967295, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--test-controls") {
            o.testControls = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

std::string ServerOptions::defaultDatabase() {
    namespace fs = std::filesystem;
    fs::path base;
    // A variable that is set but empty counts as unset. With neither one usable, the file goes
    // into the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".local" / "share";
    else
        return "quiz-server.db";
    fs::path dir = base / "quiz-game";
    std::error_code ec;
    fs::create_directories(dir, ec);
    return (dir / "quiz-server.db").string();
}

} // namespace quiz::server
