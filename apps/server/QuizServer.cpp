#include "apps/server/QuizServer.h"

#include "apps/server/AvatarPicture.h"
#include "apps/server/ConnectionWorkers.h"
#include "apps/server/FormReader.h"
#include "apps/server/TestControls.h"

#include <chrono>
#include <httplib.h>
#include <sys/socket.h>

namespace quiz::server {
namespace {

constexpr const char* kHost = "127.0.0.1";

void send(httplib::Response& res, const GameServer::Answer& answer) {
    res.status = answer.status;
    res.set_content(answer.body, answer.contentType.c_str());
}

} // namespace

QuizServer::QuizServer(ServerSettings settings, const Options& options)
    : options_(options), game_(std::move(settings), options.database, options.game),
      http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [] { return new ConnectionWorkers(MAX_CONNECTIONS); };
    http_->set_keep_alive_timeout(IDLE_SECONDS);
    http_->set_keep_alive_max_count(KEEP_ALIVE_REQUESTS);
    http_->set_read_timeout(std::chrono::milliseconds(READ_TIMEOUT_MS));
    http_->set_write_timeout(std::chrono::milliseconds(WRITE_TIMEOUT_MS));
    http_->set_payload_max_length(HARD_BODY_LIMIT);
    // The library's default also sets SO_REUSEPORT, which would let a second server share the port and
    // take half of the requests; a taken port must be an error.
    http_->set_socket_options([this](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening_ = sock;
    });
    // Small answers must not wait for the peer's delayed acknowledgement.
    http_->set_tcp_nodelay(true);
    installRoutes(options.testControls);
}

QuizServer::~QuizServer() {
    stop();
    if (thread_.joinable()) thread_.join();
}

void QuizServer::installRoutes(bool testControls) {
    http_->Post(R"(/([^/]+)/v(\d{1,9})/)",
                [this](const httplib::Request& req, httplib::Response& res) { handleGame(req, res); });
    http_->Get(R"(/avatar/(\d{1,15})\.png)", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(AvatarPicture::png(std::stoll(req.matches[1].str())), "image/png");
    });
    if (testControls) TestControls::install(*http_, game_);
    // The client reads every outcome from the envelope; only the HTTP layer's own refusals of a body
    // it would not read (oversized, 413) or could not (a broken multipart body, 400) would otherwise
    // escape it.
    using Handled = httplib::Server::HandlerResponse;
    httplib::Server::HandlerWithResponse refused = [this](const httplib::Request& req,
                                                          httplib::Response& res) {
        if ((res.status != 413 && res.status != 400) || req.method != "POST" ||
            req.path.rfind("/_fixture/", 0) == 0)
            return Handled::Unhandled;
        send(res, game_.unreadable());
        return Handled::Handled;
    };
    http_->set_error_handler(std::move(refused));
}

void QuizServer::handleGame(const httplib::Request& req, httplib::Response& res) {
    GameServer::Request request;
    request.appKey = req.matches[1].str();
    request.pathVersion = std::stoll(req.matches[2].str());
    request.fields = FormReader::read(req);
    send(res, game_.handle(request));
}

int QuizServer::bind() {
    if (options_.port == 0)
        port_ = http_->bind_to_any_port(kHost);
    else
        port_ = http_->bind_to_port(kHost, options_.port) ? options_.port : -1;
    if (port_ <= 0) return port_ = -1;
    // The HTTP layer listens with a queue of 5: a burst of new connections would lose its SYNs and
    // wait a second for the retry.
    ::listen(listening_, int(LISTEN_BACKLOG));
    game_.setPublicBase(std::string("http://") + kHost + ":" + std::to_string(port_));
    return port_;
}

void QuizServer::run() { http_->listen_after_bind(); }

int QuizServer::start() {
    if (bind() < 0) return -1;
    thread_ = std::thread([this] { run(); });
    // A stop() that came before the accept loop started would be lost.
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

void QuizServer::stop() {
    game_.interruptHolds();
    http_->stop();
}

} // namespace quiz::server
