// The hub slot: the core reaches the hub while it exists, and never a hub that is gone or that
// belongs to another engine.
#include "core/GameMenuHub.h"

#include "tests/core/HubRecorder.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

class GameMenuHubTest : public EngineFixture {};

TEST_F(GameMenuHubTest, EmptyWithoutAHub) { EXPECT_EQ(GameMenuHub::Instance(), nullptr); }

TEST_F(GameMenuHubTest, ReachesTheHubUntilItsComponentIsGone) {
    HubRecorder* hub = HubRecorder::create(e());
    ASSERT_EQ(GameMenuHub::Instance(), hub);
    GameMenuHub::Instance()->resetHeartLabel(true);
    EXPECT_EQ(hub->calls, std::vector<std::string>{"resetHeartLabel(true)"});

    e().destroy(&hub->object());
    frame();
    EXPECT_EQ(GameMenuHub::Instance(), nullptr);
}

TEST_F(GameMenuHubTest, ANewEngineStartsWithoutTheOldHub) {
    HubRecorder::create(e());
    auto next = std::make_unique<eng::Engine>(headlessConfig());
    EXPECT_EQ(GameMenuHub::Instance(), nullptr);
}

TEST_F(GameMenuHubTest, ReleaseByAHubNotInTheSlotKeepsIt) {
    HubRecorder* first = HubRecorder::create(e());
    HubRecorder* second = HubRecorder::create(e()); // the newer one takes the slot
    ASSERT_EQ(GameMenuHub::Instance(), second);
    GameMenuHub::Fill(*first, *first);
    e().destroy(&second->object());
    frame();
    EXPECT_EQ(GameMenuHub::Instance(), first);
}

} // namespace
} // namespace quiz::test
