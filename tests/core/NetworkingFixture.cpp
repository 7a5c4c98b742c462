/*
 * Builds and ends the headless engine under each test, and reads the popup and mask through a
 * driver made for each call. start ends the running engine first, so one test can go through
 * several, each with a new listener. The server script joins the configuration before the engine
 * is built from it.
 */
#include "tests/core/NetworkingFixture.h"

#include "engine/ui/Builder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PopupDriver.h"

namespace quiz::test {

void NetworkingTest::start(eng::PlatformKind platform, std::shared_ptr<eng::PrefStore> prefs) {
    endEngine();
    eng::EngineConfig config = headlessConfig(platform);
    config.prefs = std::move(prefs);
    serve(config);
    engine = std::make_unique<eng::Engine>(config);
    engine->recordUnhandledMessages(true);
    ui::Builder::root(*engine);
    replies_ = engine->createObject("Listener")->addComponent<NetworkingReplies>();
    frames(1);
}

void NetworkingTest::endEngine() {
    // Nothing to end before the first start. Otherwise the messages are read before the reset
    // destroys them.
    if (!engine) return;
    // Every reply the server client sends itself by name (mask, popup, SDK) must reach a handler.
    for (const auto& m : engine->unhandledMessages())
        EXPECT_NE(m.objectName, "_Networking") << "no handler for " << m.method;
    engine.reset();
}

bool NetworkingTest::popupOpen() const { return PopupDriver(*engine).open(); }
bool NetworkingTest::masked() const { return PopupDriver(*engine).masked(); }
std::string NetworkingTest::popupMessage() const { return PopupDriver(*engine).message(); }
std::vector<std::string> NetworkingTest::popupButtons() const { return PopupDriver(*engine).buttons(); }
void NetworkingTest::press(int button) {
    ASSERT_TRUE(PopupDriver(*engine).press(button)) << "no popup to press";
}

} // namespace quiz::test
