// The engine in paced mode over the real libcurl transport, against a loopback server the test
// starts: a component posts a form from a routine and reads the answer frames later.
#include "engine/core/Engine.h"
#include "engine/net/CurlTransport.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

namespace {

// Posts a form over real HTTP to a server in the same process and steps the engine until the
// answer is in. The server listens on its own thread, so frames go on while the routine in Poster
// waits for its request. Poster copies text, error and the frames waited into its fields, and the
// test reads them once runUntil has returned.
class Poster : public eng::Component {
    ENG_COMPONENT(Poster, eng::Component)
public:
    std::string url;
    std::string answer;
    std::string error;
    long long framesWaited = 0;
    bool finished = false;

    eng::Routine send() {
        eng::WebForm form;
        form.add("action", "user_login");
        form.add("name", "小明 & co");
        auto request = engine().web().post(url, form);
        const long long startFrame = eng::Time::frameCount();
        // Captures request by value, so the condition does not depend on a reference to the
        // routine's local.
        auto done = [request] { return request->isDone(); };
        co_await eng::waitUntil(done);
        framesWaited = eng::Time::frameCount() - startFrame;
        answer = request->text();
        error = request->error();
        // Set last, because the test waits for this flag and then reads the other fields.
        finished = true;
    }
};

class LoopbackServer {
public:
    LoopbackServer() {
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Slow enough that the answer needs several frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            res.set_content(req.get_param_value("action") + "|" + req.get_param_value("name"), "text/plain");
        });
        server_.Post("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        // Binds before the thread starts, so port_ is known and fixed by the time url() is used.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // Has to come before join: the thread stays in listen_after_bind until the server is
        // stopped, and join would wait for ever.
        server_.stop();
        thread_.join();
    }
    std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

struct PacedCase {
    const char* path;
    const char* answer;
    bool failed;
};

TEST(PacedWebTest, FormPostOverLoopbackIsReadFramesLater) {
    LoopbackServer server;
    const PacedCase cases[] = {{"/echo", "user_login|小明 & co", false}, {"/fail", "broken", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        eng::EngineConfig config = quiz::test::headlessConfig();
        config.paced = true;
        config.transport = std::make_shared<eng::CurlTransport>();
        eng::Engine engine(config);
        auto* poster = engine.createObject("poster")->addComponent<Poster>();
        poster->url = server.url(c.path);
        poster->startRoutine(poster->send());
        ASSERT_TRUE(engine.runUntil([&] { return poster->finished; }, 600, 10.0));
        EXPECT_EQ(poster->answer, c.answer);
        // A 500 answer sets the error yet still delivers its body, so "/fail" expects both
        // "broken" and an error text.
        EXPECT_EQ(!poster->error.empty(), c.failed);
        if (!c.failed) {
            EXPECT_GE(poster->framesWaited, 2); // the frame never blocked on the network
        }
    }
}

} // namespace
