// The local game server over HTTP: plain HTTP on 127.0.0.1 only, the game's POSTs on
// "/<appkey>/v<version>/", the ranking avatars on "/avatar/<uid>.png", and the test controls when asked
// for. Every answer to the game is a 2xx
// JSON envelope unless a test armed an HTTP failure.
#pragma once

#include "apps/server/GameServer.h"

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace quiz::server {

class QuizServer {
public:
    struct Options {
        int port = 0; // 0 picks a free port
        std::string database = ":memory:";
        bool testControls = false;
        GameServer::Config game;
    };

    // The limits of the HTTP layer, all here (`--help` and the README state them). Each open
    // connection holds a worker of its own, so idle and slow clients never make a new one wait.
    // Connections served at once; more wait for a worker.
    static constexpr size_t MAX_CONNECTIONS = 512;
    // Connections accepted by the system before the server takes them.
    static constexpr size_t LISTEN_BACKLOG = 1024;
    // A kept-alive connection with no new request for this long is closed.
    static constexpr int IDLE_SECONDS = 2;
    // A request that stalls this long while it is read (a slow or silent sender) is dropped.
    static constexpr int READ_TIMEOUT_MS = 1000;
    static constexpr int WRITE_TIMEOUT_MS = 5000;
    // Requests on one kept-alive connection before it is closed.
    static constexpr size_t KEEP_ALIVE_REQUESTS = 1000;
    // Larger bodies are cut off by the HTTP layer and answered as malformed.
    static constexpr size_t HARD_BODY_LIMIT = 1024 * 1024;

    // Throws Database::Error when the database cannot be opened.
    QuizServer(ServerSettings settings, const Options& options);
    ~QuizServer();
    QuizServer(const QuizServer&) = delete;
    QuizServer& operator=(const QuizServer&) = delete;

    // Binds the port; the bound port, or -1 when it is taken or invalid.
    int bind();
    // Serves until stop(). Call after bind().
    void run();
    // bind() and run() on a thread of its own; the bound port or -1.
    int start();
    // Ends run() after the requests in hand; holds end at once. Safe from any thread.
    void stop();

    int port() const { return port_; }
    GameServer& game() { return game_; }

private:
    void installRoutes(bool testControls);
    void handleGame(const httplib::Request& req, httplib::Response& res);

    Options options_;
    GameServer game_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = -1;
    int listening_ = -1; // the listening socket, once bound
};

} // namespace quiz::server
