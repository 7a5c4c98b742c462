// Web requests: the form encoder, the scripted FakeTransport, and the curl transport against loopback
// servers started in this process.
#include "engine/core/Log.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/WebForm.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using eng::FakeTransport;
using eng::WebForm;
using eng::WebRequest;
using Answer = FakeTransport::Answer;
using Field = WebForm::Field;
using Clock = std::chrono::steady_clock;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Adds the fields in the order given, which the encoding and the field checks below rely on.
WebForm form(const std::vector<Field>& fields) {
    WebForm f;
    for (const auto& [name, value] : fields) f.add(name, value);
    return f;
}

// Installs its own log as the current sink for the length of a test.
struct CapturedLog {
    eng::Log log;
    CapturedLog() { eng::Log::setCurrent(&log); }
    // Runs before the member log is destroyed, so the current sink does not outlive its object. It
    // sets null, not the earlier sink, so two captures must not be nested.
    ~CapturedLog() { eng::Log::setCurrent(nullptr); }
};

// ---------------------------------------------------------------------------------------------------

TEST(WebFormTest, EncodesFieldsInOrderWithPercentEscapes) {
    struct Case {
        std::vector<Field> fields;
        std::string encoded;
    };
    // Expected rules: a space becomes %20 and not '+', hex digits are upper case, each UTF-8 byte
    // is escaped by itself (名 gives three escapes), and -._~ pass unchanged. Names are escaped
    // like values, and an empty value keeps its '='.
    const Case cases[] = {
        {{{"b", "1"}, {"a", "2"}}, "b=1&a=2"},
        {{{"payload", R"({"id":1})"}}, "payload=%7B%22id%22%3A1%7D"},
        {{{"k", "a b+c&d=e%f"}}, "k=a%20b%2Bc%26d%3De%25f"},
        {{{"name", "名字"}}, "name=%E5%90%8D%E5%AD%97"},
        {{{"token", ""}, {"x", "-._~"}}, "token=&x=-._~"},
        {{{"a&b", "v"}}, "a%26b=v"},
    };
    for (const auto& c : cases) EXPECT_EQ(form(c.fields).encode(), c.encoded);
}

// ---------------------------------------------------------------------------------------------------

TEST(FakeTransportTest, RecordsEveryRequestWithItsFieldsInOrder) {
    FakeTransport fake;
    fake.setDefaultAnswer(Answer::ok("{}"));
    fake.post("https://game.test/app/v1/", form({{"action", "user_login"}, {"token", ""}, {"hash", "abc"}}));
    fake.get("https://img.test/a.png");
    fake.post("https://game.test/app/v1/", form({{"action", "user_set_name"}, {"payload", "{}"}}));
    // A second user_login with other fields, so that a lookup returning the first match would be
    // noticed.
    fake.post("https://game.test/app/v1/", form({{"action", "user_login"}, {"token", "t2"}}));

    ASSERT_EQ(fake.requests().size(), 4u);
    EXPECT_EQ(fake.requests()[1]->method(), WebRequest::Method::Get);
    EXPECT_EQ(fake.requests()[1]->url(), "https://img.test/a.png");
    // A request without an action field shows up as an empty string, which keeps this list aligned
    // with requests() by index.
    EXPECT_THAT(fake.actions(), ElementsAre("user_login", "", "user_set_name", "user_login"));
    EXPECT_EQ(fake.countAction("user_login"), 2u);
    // An action that was not sent gives null, which callers have to check before use.
    EXPECT_EQ(fake.lastWithAction("user_bind"), nullptr);
    auto login = fake.lastWithAction("user_login");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login, fake.last());
    // Token t2 belongs to the fourth request, so the search found the latest match.
    EXPECT_THAT(login->form().fields(), ElementsAre(Field{"action", "user_login"}, Field{"token", "t2"}));
    EXPECT_EQ(fake.requests()[0]->form().value("hash"), "abc");
}

TEST(FakeTransportTest, AdvancesOnlyInPollByTheScriptedSteps) {
    struct Step {
        bool done;
        float progress;
    };
    struct Case {
        Answer answer;
        // Entry i is the state expected after poll number i + 1.
        std::vector<Step> afterEachPoll;
    };
    // `steps` is the number of polls that leave the request unfinished; the next one completes it.
    // Without a progress list the values are spread evenly: 3 steps give 1/4, 2/4, 3/4 and then 1.
    // A list shorter than the steps repeats its last value, as 0.4 does here.
    const Case cases[] = {
        {Answer::ok("a"), {{true, 1.0f}}},
        {{.body = "a", .steps = 2, .progress = {0.25f, 0.5f}}, {{false, 0.25f}, {false, 0.5f}, {true, 1.0f}}},
        {Answer::ok("a", 3), {{false, 0.25f}, {false, 0.5f}, {false, 0.75f}, {true, 1.0f}}},
        {{.body = "a", .steps = 3, .progress = {0.4f}},
         {{false, 0.4f}, {false, 0.4f}, {false, 0.4f}, {true, 1.0f}}},
    };
    for (const auto& c : cases) {
        FakeTransport fake;
        fake.setDefaultAnswer(c.answer);
        auto request = fake.get("https://x.test/");
        // Sending alone moves nothing; the state stays at its start until the first poll.
        EXPECT_FALSE(request->isDone());
        EXPECT_EQ(request->progress(), 0.0f);
        for (size_t i = 0; i < c.afterEachPoll.size(); ++i) {
            fake.poll();
            SCOPED_TRACE("after poll " + std::to_string(i + 1));
            EXPECT_EQ(request->isDone(), c.afterEachPoll[i].done);
            EXPECT_FLOAT_EQ(request->progress(), c.afterEachPoll[i].progress);
            // The body stays hidden until the request is done, even when progress is already above
            // 0.
            EXPECT_EQ(request->text(), request->isDone() ? "a" : "");
        }
        EXPECT_EQ(fake.inFlight(), 0u);
    }
}

TEST(FakeTransportTest, ScriptIsTriedInOrderAndOneShotAnswersAreUsedUp) {
    FakeTransport fake;
    // Two one-shot answers for one action are used in the order added. The third post of that
    // action finds neither left and falls through to the default 404.
    fake.answerAction("game_stage_new", Answer::ok("first"));
    fake.answerAction("game_stage_new", Answer::ok("second"));
    // Matched against a part of the URL and used once: 1.png takes it, and 2.png gets the default.
    fake.answer("/avatar/", Answer::ok("png"));
    // Stays in the script after a match, so both user_get_info posts receive it.
    fake.answerAlways(FakeTransport::action("user_get_info"), Answer::ok("info"));
    fake.setDefaultAnswer(Answer::httpStatus(404));
    const std::string server = "https://game.test/app/v1/";
    std::vector<std::shared_ptr<WebRequest>> sent = {
        fake.post(server, form({{"action", "game_stage_new"}})),
        fake.post(server, form({{"action", "game_stage_new"}})),
        fake.post(server, form({{"action", "game_stage_new"}})),
        fake.get("https://img.test/avatar/1.png"),
        fake.get("https://img.test/avatar/2.png"),
        fake.post(server, form({{"action", "user_get_info"}})),
        fake.post(server, form({{"action", "user_get_info"}})),
    };
    // One poll is enough, because none of these answers was given extra steps.
    fake.poll();
    std::vector<std::string> answers;
    // Reduces each request to one string, the error if there is one and the body otherwise, so the
    // whole run compares as a single list.
    for (const auto& r : sent) answers.push_back(r->error().empty() ? r->text() : r->error());
    EXPECT_THAT(answers,
                ElementsAre("first", "second", "404 Not Found", "png", "404 Not Found", "info", "info"));

    // With neither a script nor a default, the request still ends, and its error names the URL. A
    // test that forgot an answer sees that text instead of waiting forever.
    FakeTransport unscripted;
    auto request = unscripted.get("https://x.test/none");
    unscripted.poll();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "no answer scripted for https://x.test/none");
}

TEST(FakeTransportTest, FailuresGiveStatusErrorTextAndKeepTheBody) {
    struct Case {
        Answer answer;
        int status;
        std::string error;
        std::string text;
    };
    // Only the 2xx rows have an empty error. Other statuses give the code with its reason phrase
    // and keep any body, while a transport failure has status 0 because no HTTP answer exists.
    const Case cases[] = {
        {Answer::ok("fine"), 200, "", "fine"},
        {Answer::httpStatus(204), 204, "", ""},
        {Answer::httpStatus(500, "boom"), 500, "500 Internal Server Error", "boom"},
        {Answer::httpStatus(302), 302, "302 Found", ""},
        {Answer::failure("Couldn't connect to server"), 0, "Couldn't connect to server", ""},
    };
    for (const auto& c : cases) {
        FakeTransport fake;
        fake.setDefaultAnswer(c.answer);
        auto request = fake.post("https://x.test/", form({{"action", "a"}}));
        fake.poll();
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->status(), c.status);
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->text(), c.text);
    }
}

TEST(FakeTransportTest, StalledRequestWaitsUntilCompleted) {
    FakeTransport fake;
    // The listed progress values are still played before the stall: 0.1, then 0.3, where it stays
    // for the rest of the 50 polls.
    fake.answerAction("user_login", {.progress = {0.1f, 0.3f}, .stall = true});
    fake.answerAction("user_bind", Answer::stalled());
    auto login = fake.post("https://x.test/", form({{"action", "user_login"}}));
    auto bind = fake.post("https://x.test/", form({{"action", "user_bind"}}));
    for (int i = 0; i < 50; ++i) fake.poll();
    EXPECT_FALSE(login->isDone());
    EXPECT_FLOAT_EQ(login->progress(), 0.3f);
    // Stalled without a progress list, so it never leaves 0.
    EXPECT_EQ(bind->progress(), 0.0f);
    // Listed in sending order; ElementsAre would fail on a swap.
    EXPECT_THAT(fake.stalledRequests(), ElementsAre(login, bind));
    EXPECT_EQ(fake.inFlight(), 2u);

    // The new answer brings one step of its own, so the first poll leaves the request open and the
    // second finishes it.
    fake.complete(login, Answer::ok("late", 1));
    EXPECT_FALSE(login->isDone()); // only poll() moves it on
    fake.poll();
    EXPECT_FALSE(login->isDone());
    fake.poll();
    EXPECT_TRUE(login->isDone());
    EXPECT_EQ(login->text(), "late");
    EXPECT_THAT(fake.stalledRequests(), ElementsAre(bind));
    // A stalled request still counts as in flight; completing one does not release the other.
    EXPECT_EQ(fake.inFlight(), 1u);
}

TEST(FakeTransportTest, DisposeFreezesARunningRequestAndKeepsADoneOne) {
    FakeTransport fake;
    fake.setDefaultAnswer(Answer::ok("body", 3));
    auto running = fake.get("https://x.test/running");
    auto finished = fake.get("https://x.test/finished");
    fake.poll();
    running->dispose();
    // A repeated dispose must not be counted twice: two requests were running, and exactly one
    // remains.
    running->dispose();
    EXPECT_EQ(fake.inFlight(), 1u);
    // The other request needs three more polls after the first, so five are ample. The disposed
    // one stays at the 0.25 it had reached.
    for (int i = 0; i < 5; ++i) fake.poll();
    EXPECT_FALSE(running->isDone());
    EXPECT_FLOAT_EQ(running->progress(), 0.25f);
    EXPECT_EQ(running->text(), "");
    ASSERT_TRUE(finished->isDone());
    // Disposing after completion leaves the result readable, unlike disposing a running request.
    finished->dispose();
    fake.poll();
    EXPECT_EQ(finished->text(), "body");
    EXPECT_EQ(fake.inFlight(), 0u);
}

// ---------------------------------------------------------------------------------------------------

// Polls as a paced frame loop would, until `done` or the wall-clock limit.
bool pollUntil(eng::Transport& transport, const std::function<bool()>& done,
               std::chrono::milliseconds limit = 10s) {
    // Taken from the steady clock, so a change of the system time cannot shorten or stretch the
    // wait.
    const auto deadline = Clock::now() + limit;
    // The condition is tested before the deadline and before polling: if it already holds, the
    // result is true without a single poll.
    while (!done()) {
        if (Clock::now() > deadline) return false;
        transport.poll();
        // Gives the server threads time to run, and limits how finely callers can observe a change
        // to about 5 ms.
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// The condition is never true, so this polls for the whole span; the false result is expected and
// ignored.
void pollFor(eng::Transport& transport, std::chrono::milliseconds span) {
    pollUntil(
        transport, [] { return false; }, span);
}

// A TCP socket listening on a free loopback port, never accepting: shows whether anyone connected.
class SilentListener {
public:
    // sin_port stays 0, which lets the kernel choose a free port, and getsockname reads the choice
    // back after bind. Once the socket listens, the kernel completes connections into the backlog
    // without an accept, so a client's attempt can be found later. Non-blocking mode lets that
    // later look return at once when nobody came.
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(fd_, 8);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        // The address holds the port in network byte order; URLs need the host's order.
        port_ = ntohs(address.sin_port);
        ::fcntl(fd_, F_SETFL, O_NONBLOCK);
    }
    ~SilentListener() { close(); }
    // A copy would own the same descriptor, and both destructors would close it.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return port_; }
    // Takes one waiting connection off the backlog and closes it, so each connection is reported
    // once. With none waiting, accept returns -1 and the answer is false.
    bool someoneConnected() const {
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client >= 0) ::close(client);
        return client >= 0;
    }
    // Can be called repeatedly: fd_ becomes -1, so the destructor does nothing after an explicit
    // close. The number must not be closed again, since the process may have reused it.
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Splits a raw urlencoded body and decodes it with the server library's own decoder.
std::vector<Field> decodeBody(const std::string& body) {
    // Keeps order and duplicates, which a lookup by name could not show. For "a=1&b=" start goes
    // 0, 4, 7 and stops past size 6, giving {a, 1} and {b, empty}.
    std::vector<Field> fields;
    size_t start = 0;
    // With <= an empty piece at the end is still recorded, so a stray trailing '&' would show as
    // an extra field. An empty body yields one empty field.
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(start, end - start);
        // Splits at the first '='. A piece without one becomes a name with an empty value.
        const size_t eq = pair.find('=');
        fields.push_back(
            {httplib::detail::decode_url(pair.substr(0, eq), true),
             eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true)});
        // When no '&' was left, end equals the size, so start passes it and the loop ends.
        start = end + 1;
    }
    return fields;
}

class CurlTransportTest : public ::testing::Test {
protected:
    // The order matters. The flag lets stream handlers leave their loops, the transport then goes,
    // and only after that is the server stopped and its thread joined. A std::thread destroyed
    // while still joinable would end the process.
    void TearDown() override {
        stopping = true;
        owned.reset(); // closes kept-alive connections, which the server would otherwise wait out
        // Tests that never start the server have no thread to join.
        if (thread.joinable()) {
            server.stop();
            thread.join();
        }
    }

    // Tests register their routes first and then call this. Binding happens on the test thread, so
    // the port is known before listening begins. A failed ASSERT here leaves only this function,
    // not the calling test.
    void startServer() {
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        // The listening thread starts on its own schedule, so this waits up to 5 s for it to be
        // ready.
        const auto deadline = Clock::now() + 5s;
        while (!server.is_running() && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(server.is_running());
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // False means the default limit of 10 s ran out, so callers assert the result before reading
    // the answer.
    bool finish(const std::shared_ptr<WebRequest>& request) {
        return pollUntil(transport, [&] { return request->isDone(); });
    }

    // Streams 1 KiB chunks every 20 ms for up to 10 s, noting when the client has gone.
    void addStream(const std::string& path) {
        // The handler runs on a server thread, which is why the two flags it shares with the test
        // are atomic.
        server.Get(path, [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                    const std::string chunk(1024, 'x');
                    // 500 rounds of 20 ms make the 10 s limit; `stopping` ends the loop early at
                    // teardown.
                    for (int i = 0; i < 500 && !stopping; ++i) {
                        // A departed client is noticed only here, at the next write, so up to one
                        // pause after it left.
                        if (!sink.is_writable() || !sink.write(chunk.data(), chunk.size())) {
                            clientGone = true;
                            return false;
                        }
                        std::this_thread::sleep_for(20ms);
                    }
                    return false;
                });
        });
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<bool> clientGone{false};
    std::unique_ptr<eng::CurlTransport> owned = std::make_unique<eng::CurlTransport>();
    // Bound to *owned, so it must be declared after it, and it dangles once TearDown has reset the
    // pointer.
    eng::CurlTransport& transport = *owned;
};

TEST_F(CurlTransportTest, PostDeliversFieldsInOrderDecodedOnTheServer) {
    // Guards the three strings, which the handler fills on a server thread and the test reads on
    // its own.
    std::mutex mutex;
    std::string body, contentType, payload;
    server.Post("/form", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        body = req.body;
        contentType = req.get_header_value("Content-Type");
        payload = req.get_param_value("payload");
        res.set_content("thanks", "text/plain");
    });
    startServer();
    // The values hold the characters that form encoding treats specially (& = + %), multi-byte
    // text in a name and in values, and an empty value.
    const std::vector<Field> fields = {
        {"action", "user_login"},
        {"payload", "{\"name\":\"小明 & co\",\"n\":1}"},
        {"名前", "a b+c=d%e?f#g/h"},
        {"emoji", "😀"},
        {"token", ""},
        {"hash", "0123456789abcdef"},
    };

    auto request = transport.post(url("/form"), form(fields));
    // The request counts from the moment it is sent, before any poll.
    EXPECT_EQ(transport.inFlight(), 1u);
    ASSERT_TRUE(finish(request));

    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->text(), "thanks");
    EXPECT_FLOAT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(transport.inFlight(), 0u);
    std::lock_guard lock(mutex);
    EXPECT_THAT(contentType, StartsWith("application/x-www-form-urlencoded"));
    // Checks the raw body, because only there is the order of the fields visible; the next check
    // goes through the server's own form parsing.
    EXPECT_EQ(decodeBody(body), fields);
    EXPECT_EQ(payload, fields[1].value);

    request->dispose(); // after done: the answer stays
    transport.poll();
    EXPECT_EQ(request->text(), "thanks");
}

TEST_F(CurlTransportTest, GetReturnsTheBodyBytes) {
    std::string blob;
    // Every byte value occurs once, including 0, so a body cut at a zero byte or changed as text
    // would show.
    for (int i = 0; i < 256; ++i) blob += static_cast<char>(i);
    std::atomic<bool> wasGet{false};
    server.Get("/blob", [&](const httplib::Request& req, httplib::Response& res) {
        wasGet = req.method == "GET";
        res.set_content(blob, "application/octet-stream");
    });
    startServer();

    auto request = transport.get(url("/blob"));
    ASSERT_TRUE(finish(request));

    EXPECT_EQ(request->error(), "");
    EXPECT_TRUE(wasGet);
    ASSERT_EQ(request->bytes().size(), 256u);
    EXPECT_EQ(request->bytes()[0], 0);
    // The bytes are compared as unsigned values: the last one is 255, not -1.
    EXPECT_EQ(request->bytes()[255], 255);
    EXPECT_EQ(request->text(), blob);
}

TEST_F(CurlTransportTest, StatusOutsideSuccessGivesErrorTextAndKeepsTheBody) {
    server.Post("/fail", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("boom", "text/plain");
    });
    server.Get("/teapot", [](const httplib::Request&, httplib::Response& res) { res.status = 418; });
    server.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    startServer();
    struct Case {
        std::string path;
        bool post;
        int status;
        std::string error;
        std::string text;
    };
    // /missing has no route, so the server answers 404 by itself. 204 is a success without a body,
    // so both its error and its text are empty.
    const Case cases[] = {
        {"/fail", true, 500, "500 Internal Server Error", "boom"},
        {"/missing", false, 404, "404 Not Found", ""},
        {"/teapot", false, 418, "418 I'm a teapot", ""},
        {"/empty", false, 204, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request =
            c.post ? transport.post(url(c.path), form({{"action", "x"}})) : transport.get(url(c.path));
        ASSERT_TRUE(finish(request));
        EXPECT_EQ(request->status(), c.status);
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->text(), c.text);
    }
}

TEST_F(CurlTransportTest, RefusedConnectionGivesAnError) {
    // Borrows a port number the kernel just handed out, so that the connection attempt meets a
    // closed port.
    SilentListener unused;
    const int freePort = unused.port();
    unused.close(); // nobody listens there now

    auto request =
        transport.post("http://127.0.0.1:" + std::to_string(freePort) + "/", form({{"action", "x"}}));
    ASSERT_TRUE(finish(request));

    EXPECT_NE(request->error(), "");
    // Status 0 tells a failed connection from an HTTP error, which carries the server's code.
    EXPECT_EQ(request->status(), 0);
    EXPECT_EQ(request->text(), "");
    EXPECT_EQ(transport.inFlight(), 0u);
}

TEST_F(CurlTransportTest, AbandonedTransferIsCancelledAndFreed) {
    addStream("/stream");
    startServer();
    // Two ways to give up a GET: an explicit dispose, or letting go of the last reference.
    enum class Abandon { Dispose, DropLastReference };
    for (Abandon how : {Abandon::Dispose, Abandon::DropLastReference}) {
        SCOPED_TRACE(how == Abandon::Dispose ? "dispose" : "drop");
        // The first pass leaves this true; without the reset the second would succeed without
        // checking anything.
        clientGone = false;
        auto request = transport.get(url("/stream"));
        // Waits for the first bytes, so that a transfer truly under way is given up and not one
        // still waiting to connect.
        ASSERT_TRUE(pollUntil(transport, [&] { return request->progress() > 0.0f; }));
        // Observes the request without keeping it alive; a second shared_ptr would defeat the drop
        // case.
        std::weak_ptr<WebRequest> watch = request;
        const float progress = request->progress();
        if (how == Abandon::Dispose)
            request->dispose();
        else
            request.reset();

        // One poll is enough for the transport to forget the transfer. The server learns of it
        // later, at a failed write, hence the separate wait below.
        transport.poll();
        EXPECT_EQ(transport.inFlight(), 0u);
        EXPECT_TRUE(pollUntil(
            transport, [&] { return clientGone.load(); }, 5s))
            << "the server still streams";
        // Only the disposed request may be read here; in the other case `request` is null.
        if (how == Abandon::Dispose) {
            EXPECT_FALSE(request->isDone());
            EXPECT_EQ(request->progress(), progress);
            EXPECT_EQ(request->text(), "");
            EXPECT_EQ(request->error(), "");
        } else {
            EXPECT_TRUE(watch.expired()) << "an unread request leaked";
        }
    }
}

TEST_F(CurlTransportTest, DisposedRequestIgnoresItsLateAnswer) {
    server.Post("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(300ms);
        res.set_content("late", "text/plain");
    });
    startServer();

    auto request = transport.post(url("/slow"), form({{"action", "x"}}));
    transport.poll();
    request->dispose();
    // Polls well past the handler's 300 ms, so a late answer would have time to arrive and change
    // the request.
    pollFor(transport, 800ms);

    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->text(), "");
    // Stays at the value it had when disposed, since no answer had come by then.
    EXPECT_EQ(request->progress(), 0.0f);
    EXPECT_EQ(transport.inFlight(), 0u);
}

TEST_F(CurlTransportTest, UnreadPostStillReachesTheServer) {
    std::atomic<int> received{0};
    server.Post("/name", [&](const httplib::Request& req, httplib::Response&) {
        if (req.get_param_value("action") == "user_set_name") ++received;
    });
    startServer();

    // The returned shared_ptr is a temporary and dies with this statement, so the test holds no
    // reference. Unlike the dropped GET stream above, the post must still go out.
    std::weak_ptr<WebRequest> watch = transport.post(url("/name"), form({{"action", "user_set_name"}}));
    // There is no request left to ask, so the in-flight count tells when the transfer has ended.
    ASSERT_TRUE(pollUntil(transport, [&] { return transport.inFlight() == 0; }));

    EXPECT_EQ(received, 1);
    // The transport gives up its own reference at the end, so nothing remains of the request.
    EXPECT_TRUE(watch.expired());
}

TEST_F(CurlTransportTest, OnlyHttpsAndLoopbackHttpAreFetched) {
    // The refused URLs that carry this port would leave a connection here if they were started.
    SilentListener listener;
    const std::string p = std::to_string(listener.port());
    struct Case {
        std::string url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://game.example.com/app/v1/", true},
        {"http://127.0.0.1:" + p + "/", true},
        {"http://[::1]:" + p + "/", true},
        {"http://localhost:" + p + "/x?y=1", true},
        {"HTTP://LocalHost/", true},
        {"http://example.com/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://127.0.0.1:" + p + "@example.com/", false},
        {"http://10.0.0.1/", false},
        {"ftp://127.0.0.1:" + p + "/", false},
        {"gopher://127.0.0.1:" + p + "/", false},
        {"file:///etc/passwd", false},
        {"127.0.0.1:" + p + "/no-scheme", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // refusal() gives the reason as text, and an empty string means the URL may be fetched.
        EXPECT_EQ(eng::CurlTransport::refusal(c.url).empty(), c.allowed);
        // Permitted URLs are only classified, not fetched; a request to the listener's port would
        // spoil the final check that nobody connected.
        if (c.allowed) continue;
        // A new log for each refused URL, so exactly one line is expected every time.
        CapturedLog captured;
        auto request = transport.post(c.url, form({{"action", "x"}}));
        // Failed at once, before any poll, and never started.
        EXPECT_TRUE(request->isDone());
        EXPECT_THAT(request->error(), StartsWith("Refused: "));
        EXPECT_EQ(request->status(), 0);
        EXPECT_EQ(transport.inFlight(), 0u);
        ASSERT_EQ(captured.log.lines().size(), 1u);
        EXPECT_THAT(captured.log.lines()[0], HasSubstr("refused"));
        EXPECT_THAT(captured.log.lines()[0], HasSubstr(c.url));
    }
    // Gives a transfer that was started by mistake the time to reach the listener before it is
    // asked.
    pollFor(transport, 100ms);
    EXPECT_FALSE(listener.someoneConnected());
    EXPECT_THAT(eng::CurlTransport::refusal("http://example.com/"), HasSubstr("loopback"));
}

TEST_F(CurlTransportTest, RedirectToPlainHttpIsNotFollowed) {
    std::atomic<bool> reached{false};
    // The target is on the same loopback server, at an address a direct request may fetch, so it
    // is the redirect itself that is not followed.
    server.Get("/hop",
               [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(url("/target")); });
    server.Get("/target", [&](const httplib::Request&, httplib::Response&) { reached = true; });
    startServer();

    auto request = transport.get(url("/hop"));
    ASSERT_TRUE(finish(request));

    EXPECT_NE(request->error(), "");
    // The /target route exists, so following the redirect would have set this flag.
    EXPECT_FALSE(reached);
}

TEST_F(CurlTransportTest, SeveralTransfersRunAtOnce) {
    constexpr int count = 4;
    std::atomic<int> active{0};
    std::atomic<int> mostActive{0};
    server.Get("/together", [&](const httplib::Request& req, httplib::Response& res) {
        const int now = ++active;
        // Raises mostActive to `now` if that is higher. A failed exchange reloads `seen`: with now
        // = 2 and another thread having stored 3, seen becomes 3 and the loop ends without
        // lowering the maximum.
        int seen = mostActive;
        while (now > seen && !mostActive.compare_exchange_weak(seen, now)) {
        }
        // Holds each answer until all are in the server at once (or gives up), so serial transfers show.
        const auto deadline = Clock::now() + 3s;
        while (mostActive < count && Clock::now() < deadline) std::this_thread::sleep_for(2ms);
        // Echoes the query number, so that each answer can be matched to its own request below.
        res.set_content("n=" + req.get_param_value("n"), "text/plain");
        --active;
    });
    startServer();

    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < count; ++i)
        requests.push_back(transport.get(url("/together?n=" + std::to_string(i))));
    // All four count as in flight before the first poll.
    EXPECT_EQ(transport.inFlight(), static_cast<size_t>(count));
    ASSERT_TRUE(pollUntil(transport, [&] {
        return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->isDone(); });
    }));

    EXPECT_EQ(mostActive, count);
    // Checks by index that parallel transfers did not swap their bodies.
    for (int i = 0; i < count; ++i) EXPECT_EQ(requests[i]->text(), "n=" + std::to_string(i));
}

TEST_F(CurlTransportTest, AnswerOverTheSizeCapFails) {
    server.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string(std::stoul(req.get_param_value("n")), 'k'), "text/plain");
    });
    // The providers own what they use: the server may still be writing when the test moves on.
    server.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
        // Sends 1000 bytes per call at offsets 0 to 4000, then ends at 5000. No total length is
        // announced, so the cap can only be noticed while the body arrives, here with the second
        // chunk.
        res.set_chunked_content_provider(
            "text/plain", [kilobyte = std::string(1000, 'k')](size_t offset, httplib::DataSink& sink) {
                if (offset >= 5000) {
                    sink.done();
                    return true;
                }
                return sink.write(kilobyte.data(), kilobyte.size());
            });
    });
    startServer();
    // The cap is inclusive: 1000 bytes pass and 1001 fail.
    transport.setMaxResponseBytes(1000);
    struct Case {
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        {"/sized?n=1000", ""},
        {"/sized?n=1001", "response larger than 1000 bytes"},
        {"/chunked", "response larger than 1000 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = transport.get(url(c.path));
        ASSERT_TRUE(finish(request));
        EXPECT_EQ(request->error(), c.error);
        // An answer over the cap leaves no text at all, not the first 1000 bytes.
        EXPECT_EQ(request->text().size(), c.error.empty() ? 1000u : 0u);
    }
}

TEST_F(CurlTransportTest, ProgressMovesWhileBytesArrive) {
    constexpr size_t chunk = 4096, chunks = 4;
    // Sends the first chunk at once and waits 60 ms before each later call, which leaves room for
    // several 5 ms polls between chunks. It owns its data, and both routes below hold a copy, so
    // nothing refers back to this local.
    auto drip = [data = std::string(chunk, 'd')](size_t offset, httplib::DataSink& sink) {
        if (offset > 0) std::this_thread::sleep_for(60ms);
        if (offset >= chunk * chunks) {
            sink.done();
            return true;
        }
        return sink.write(data.data(), data.size());
    };
    server.Get("/unknown-size", [drip](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream", drip);
    });
    // Same bytes, but with the total of 4 * 4096 = 16384 announced in advance, so progress is
    // tested with and without a known size.
    server.Get("/known-size", [drip](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(
            chunk * chunks, "application/octet-stream",
            [drip](size_t offset, size_t, httplib::DataSink& sink) { return drip(offset, sink); });
    });
    startServer();
    for (const std::string path : {"/unknown-size", "/known-size"}) {
        SCOPED_TRACE(path);
        auto request = transport.get(url(path));
        std::vector<float> seen;
        // The condition doubles as the sampler: it notes the progress before each poll and leaves
        // out the finished state, whose value is checked separately.
        ASSERT_TRUE(pollUntil(transport, [&] {
            if (!request->isDone()) seen.push_back(request->progress());
            return request->isDone();
        }));
        EXPECT_EQ(request->error(), "");
        EXPECT_EQ(request->text().size(), chunk * chunks);
        // Progress may pause but must not go backwards.
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        // Drops repeated samples, so that the count below means distinct values: 0, 0, 0.2, 0.2,
        // 0.5 would become 0, 0.2, 0.5, with two of them strictly between 0 and 1.
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        const auto between =
            std::count_if(seen.begin(), seen.end(), [](float p) { return p > 0.0f && p < 1.0f; });
        EXPECT_GE(between, 2) << "progress did not move while bytes arrived";
        EXPECT_FLOAT_EQ(request->progress(), 1.0f);
    }
}

// A throwaway self-signed certificate for 127.0.0.1.
struct SelfSigned {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    SelfSigned() {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from now for 3600 seconds, so its dates give no reason to reject it.
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer equal to subject, signed with its own key: no known authority vouches for it.
        X509_set_issuer_name(cert, name);
        // Must come last, because the signature covers the fields set above.
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        // The certificate holds its own reference to the key, so both have to be released here.
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

TEST(CurlTransportHttpsTest, UntrustedCertificateIsRejected) {
    // Declared before the server that is built from its certificate and key, so it is destroyed
    // after it.
    SelfSigned identity;
    httplib::SSLServer server(identity.cert, identity.key);
    // Checked before the thread exists, so leaving the test here needs no join.
    ASSERT_TRUE(server.is_valid());
    std::atomic<bool> reached{false};
    server.Get("/", [&](const httplib::Request&, httplib::Response& res) {
        reached = true;
        res.set_content("forged answer", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    const auto deadline = Clock::now() + 5s;
    while (!server.is_running() && Clock::now() < deadline) std::this_thread::sleep_for(1ms);

    eng::CurlTransport transport;
    auto request = transport.get("https://127.0.0.1:" + std::to_string(port) + "/");
    // The result is kept and asserted only after stop and join; an ASSERT that returned earlier
    // would destroy a joinable thread and end the process.
    const bool done = pollUntil(transport, [&] { return request->isDone(); });
    server.stop();
    thread.join();

    ASSERT_TRUE(done);
    // https to a loopback address is not refused by the URL check, so this error has to come from
    // the TLS handshake.
    EXPECT_THAT(request->error(), HasSubstr("certificate"));
    EXPECT_EQ(request->text(), "");
    // The handshake fails before any HTTP request is sent, so the handler does not run.
    EXPECT_FALSE(reached);
}

} // namespace
