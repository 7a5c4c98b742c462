// Daily missions and achievements: a completion is credited and announced once, in the answer of the
// action that reached it; the daily ones start again at 00:00 UTC; an achievement's stars stop at its
// number of tiers.
#include "tests/server/ServerFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// Follows missions and achievements through the answers of the actions that move them. The tests
// look up the mission or achievement of an event in the server's own content, carry out that
// action, and expect its id in mission_complete or achievement_complete of the same answer. The
// user info shows the reward, and mission_info or achievement_info shows the stored count. The
// clock starts at Wednesday noon, so half a day's advance reaches the daily reset.
class ProgressTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        setClock(WEDNESDAY);
    }
    const server::GameContent& content() { return server->game().content(); }
    static std::vector<int> ids(const GameClient::Answer& a, const char* key) {
        std::vector<int> out;
        for (const auto& entry : a.payloadMember(key)->items()) out.push_back(entry.find("id")->asInt());
        return out;
    }
    // The pointer reaches into the answer passed in. With a temporary answer it must be used
    // within the same expression, as the tests below do.
    static const eng::Json* mission(const GameClient::Answer& info, int id) {
        for (const auto& m : info.payloadMember("info")->find("missions")->items())
            if (m.find("mission_id")->asInt() == id) return &m;
        return nullptr;
    }
    const server::GameContent::Mission& missionOf(const std::string& event) {
        for (const auto& m : content().missions)
            if (m.event == event) return m;
        // Throwing names the missing event, where a null result would only crash the test later.
        throw std::runtime_error("no mission for " + event);
    }
};

TEST_F(ProgressTest, AMissionIsAnnouncedOnceWithItsRewardAndAgainTheNextDay) {
    // Set before the login, so that the new account starts with enough diamonds for the deals that
    // follow.
    profile(GameClient::object({{"level", 10}, {"diamond", 1000}}));
    GameClient d = loggedIn();
    const auto& deal = missionOf("deal");
    // The test relies on a single deal completing the mission, so a changed target stops it here
    // and not at a puzzling count below.
    ASSERT_EQ(deal.value, 1);
    auto info = d.send("mission_info");
    EXPECT_EQ(info.payloadMember("info")->find("remain_time")->asInt(), 12 * 3600) << "noon: half a day left";
    EXPECT_EQ(mission(info, deal.id)->find("current")->asInt(), 0);

    auto before = d.getInfo().userInfo();
    auto first = d.send("entertainment_magic_pool_deal");
    EXPECT_EQ(ids(first, "mission_complete"), std::vector<int>{deal.id});
    // A deal changes the diamonds by its reward less its cost, and the mission's diamonds come on
    // top of that.
    int pool = content().poolReward - content().poolCost;
    EXPECT_EQ(first.userInfo().find("diamond")->asInt(),
              before.find("diamond")->asInt() + pool + deal.diamond);
    EXPECT_EQ(first.userInfo().find("coin")->asInt(), before.find("coin")->asInt() + deal.coin);
    auto second = d.send("entertainment_magic_pool_deal");
    EXPECT_EQ(second.payload.find("mission_complete"), nullptr) << "announced once";
    // The coins tell whether the reward was paid twice: the deal itself moves diamonds only, as
    // the first answer showed.
    EXPECT_EQ(second.userInfo().find("coin")->asInt(), first.userInfo().find("coin")->asInt());
    EXPECT_EQ(mission(d.send("mission_info"), deal.id)->find("current")->asInt(), 1)
        << "capped at the target";

    // 43200 seconds from noon land exactly on 00:00, so the first second of the day must already
    // count as the new day.
    advanceClock(12 * 3600); // midnight
    ASSERT_TRUE(d.loginWithToken().result);
    EXPECT_EQ(mission(d.send("mission_info"), deal.id)->find("current")->asInt(), 0) << "a new day";
    EXPECT_EQ(ids(d.send("entertainment_magic_pool_deal"), "mission_complete"), std::vector<int>{deal.id});
}

TEST_F(ProgressTest, EachAchievementTierIsCreditedOnceAndStarsStopAtTheLastTier) {
    const server::GameContent::Achievement* pool = nullptr;
    for (const auto& a : content().achievements)
        if (a.event == "deal") pool = &a;
    ASSERT_NE(pool, nullptr);
    profile(GameClient::object({{"level", 10}, {"diamond", 100000}}));
    GameClient d = loggedIn();
    int last = pool->tiers.back().value;
    std::vector<int> announcedAt;
    // Five deals past the last tier show that the value keeps counting while the stars stand
    // still; a last tier at 50 would mean 55 deals.
    for (int deal = 1; deal <= last + 5; ++deal) {
        auto a = d.send("entertainment_magic_pool_deal");
        ASSERT_TRUE(a.result) << deal;
        if (ids(a, "achievement_complete") == std::vector<int>{pool->id}) announcedAt.push_back(deal);
    }
    std::vector<int> targets;
    for (const auto& t : pool->tiers) targets.push_back(t.value);
    EXPECT_EQ(announcedAt, targets) << "each tier once, when it is reached";
    auto info = d.send("achievement_info");
    // The progress is an object keyed by the achievement's id as text, not a list.
    const eng::Json* progress = info.payloadMember("progress")->find(std::to_string(pool->id));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->find("value")->asInt(), last + 5);
    EXPECT_EQ(progress->find("star")->asInt(), static_cast<int>(pool->tiers.size()))
        << "never above the tiers";
    EXPECT_EQ(info.payloadMember("info")->size(), 19u);
    EXPECT_EQ(info.payloadMember("progress")->size(), 19u);
}

TEST_F(ProgressTest, ARefusedActionMovesNoMission) {
    profile(GameClient::object({{"level", 1}}));
    GameClient d = loggedIn();
    const auto& gift = missionOf("gift");
    // The refusal is asserted first, because a count of 0 proves nothing if the action went
    // through.
    ASSERT_FALSE(d.send("entertainment_gift_box_open").result) << "below the gift box's level";
    EXPECT_EQ(mission(d.send("mission_info"), gift.id)->find("current")->asInt(), 0);
}

} // namespace
} // namespace quiz::test
