// quiz-server: the local game server for play and tests. Prints "listening on http://127.0.0.1:PORT/"
// once it accepts connections and shuts down cleanly on SIGINT or SIGTERM.
#include "apps/server/QuizServer.h"
#include "apps/server/ServerOptions.h"
#include "engine/core/Log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <pthread.h>
#include <signal.h>
#include <thread>

using namespace quiz::server;

namespace {

int serve(const ServerOptions& options, ServerSettings settings, const sigset_t& stopSignals) {
    QuizServer::Options serverOptions;
    serverOptions.port = options.port;
    serverOptions.database = options.database.empty() ? ServerOptions::defaultDatabase() : options.database;
    serverOptions.testControls = options.testControls;
    serverOptions.game.dataDir = options.dataDir;
    serverOptions.game.profile = options.profile;
    if (options.seed) serverOptions.game.seed = *options.seed;
    QuizServer server(std::move(settings), serverOptions);
    int port = server.bind();
    if (port < 0) {
        std::cerr << "quiz-server: cannot listen on 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    std::printf("listening on http://127.0.0.1:%d/\n", port);
    std::fflush(stdout);
    std::atomic<bool> served{false};
    std::thread waiter([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        // A stop that comes before the accept loop has started is lost, so it is repeated until run() ends.
        while (!served) {
            server.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    server.run();
    served = true;
    // run() may also end on its own; the waiter must not outlive the server.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Blocked before any thread starts, so that only the waiter ever receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    std::string error;
    auto options = ServerOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "quiz-server: " << error << "\n" << ServerOptions::usage();
        return 2;
    }
    if (options->help) {
        std::cout << ServerOptions::usage();
        return 0;
    }
    eng::Log::current().setEcho(true);
    auto path = options->settingsPath.empty() ? ServerSettings::defaultPath() : options->settingsPath;
    auto settings = ServerSettings::load(path, error);
    if (!settings) {
        std::cerr << "quiz-server: " << error << "\n";
        return 2;
    }
    try {
        return serve(*options, std::move(*settings), stopSignals);
    } catch (const Database::Error& e) {
        std::cerr << "quiz-server: " << e.what() << "\n";
        return 1;
    } catch (const std::runtime_error& e) {
        // A data file that does not hold together: the server does not start.
        std::cerr << "quiz-server: " << e.what() << "\n";
        return 2;
    }
}
