// "purchase_complete": diamonds credited once per order, the VIP product removing the ads.
#include "tests/server/ServerFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

class PurchaseTest : public ServerFixture {
protected:
    static eng::Json order(const char* product, const char* orderId) {
        return GameClient::object({{"product_id", product}, {"order_id", orderId}});
    }
    static int diamonds(const GameClient::Answer& a) { return a.userInfo().find("diamond")->asInt(); }
};

TEST_F(PurchaseTest, AnOrderIsCreditedOnceAndItsRepeatGetsTheSameAnswer) {
    GameClient d = loggedIn();
    auto first = d.send("purchase_complete", order("2", "GPA.1111"));
    ASSERT_TRUE(first.result) << first.body;
    EXPECT_EQ(diamonds(first), 330);
    auto again = d.send("purchase_complete", order("2", "GPA.1111"));
    EXPECT_TRUE(again.result) << "a retry after a time-out is answered as the first time";
    EXPECT_EQ(diamonds(again), 330) << "and credits nothing";
    EXPECT_EQ(diamonds(d.send("purchase_complete", order("2", "GPA.2222"))), 660);
}

TEST_F(PurchaseTest, AnOrderIdCannotBeUsedForAnotherAccountOrProduct) {
    GameClient d = loggedIn("DEVICE-A");
    ASSERT_TRUE(d.send("purchase_complete", order("1", "GPA.1111")).result);
    GameClient other = loggedIn("DEVICE-B");
    auto stolen = other.send("purchase_complete", order("1", "GPA.1111"));
    EXPECT_EQ(stolen.code, "purchase_complete_3");
    EXPECT_EQ(diamonds(stolen), 0);
    EXPECT_EQ(d.send("purchase_complete", order("3", "GPA.1111")).code, "purchase_complete_3");
}

TEST_F(PurchaseTest, ReceiptsAndProductsAreChecked) {
    struct Case {
        const char* why;
        eng::Json payload;
        const char* code; // "" for accepted
        int diamonds;
    } cases[] = {
        {"fake receipt off the store",
         GameClient::object(
             {{"product_id", "1"}, {"google_payload", "payload"}, {"google_signature", "signature"}}),
         "", 60},
        {"store receipt naming product and order",
         GameClient::object({{"google_payload", R"({"orderId":"GPA.9","productId":"numarill.diamond.700"})"},
                             {"google_signature", "c2lnbmF0dXJl"}}),
         "", 760},
        {"product id as a number", GameClient::object({{"product_id", 1}, {"order_id", "GPA.10"}}), "", 820},
        {"unknown product", order("99", "GPA.11"), "purchase_complete_1", 820},
        {"no product at all", GameClient::object({{"order_id", "GPA.12"}}), "purchase_complete_1", 820},
        {"no receipt and no order",
         GameClient::object({{"product_id", "1"}, {"google_payload", "forged"}, {"google_signature", "x"}}),
         "purchase_complete_2", 820},
    };
    GameClient d = loggedIn();
    for (const auto& c : cases) {
        auto a = d.send("purchase_complete", c.payload);
        EXPECT_EQ(a.result, std::string(c.code).empty()) << c.why << ": " << a.body;
        EXPECT_EQ(a.code, c.code) << c.why;
        EXPECT_EQ(diamonds(a), c.diamonds) << c.why;
    }
}

TEST_F(PurchaseTest, TheVipProductRemovesTheAds) {
    GameClient d = loggedIn();
    EXPECT_TRUE(d.getInfo().userInfo().find("has_ad")->asBool());
    auto vip = d.send("purchase_complete", order("vip", "GPA.VIP"));
    ASSERT_TRUE(vip.result) << vip.body;
    EXPECT_FALSE(vip.userInfo().find("has_ad")->asBool());
    EXPECT_FALSE(d.getInfo().userInfo().find("has_ad")->asBool());
}

TEST_F(PurchaseTest, DiamondsNeverOverflowTheClientsInteger) {
    GameClient d = loggedIn();
    control("POST", "/_fixture/profile", GameClient::object({{"uid", "10001"}, {"diamond", 2147483600}}));
    auto a = d.send("purchase_complete", order("4", "GPA.BIG"));
    EXPECT_EQ(diamonds(a), 2147483647);
}

} // namespace
} // namespace quiz::test
