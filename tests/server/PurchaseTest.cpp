// "purchase_complete": diamonds credited once per order with the discount of the moment, the VIP product
// removing the ads, and the four refusals.
#include "tests/server/ServerFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// Buys products through purchase_complete and checks the diamonds in the answer's user info. Most
// tests begin with buyer(), which gives an account without starting diamonds and makes one
// purchase, so that later ones on the same Wednesday are credited without discount or mission
// reward. The discount test logs in directly instead, because it needs the first purchase still
// open. laterDays() moves the shared clock on to reach the daily and weekend discounts.
class PurchaseTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        setClock(WEDNESDAY);
    }
    static eng::Json order(const char* product, const char* orderId) {
        return GameClient::object({{"product_id", product}, {"order_id", orderId}});
    }
    static int diamonds(const GameClient::Answer& a) { return a.userInfo().find("diamond")->asInt(); }
    // Diamonds with no welcome gift and no mission reward in the way.
    GameClient buyer(const std::string& deviceId = "DESKTOP-DEV-0001") {
        control("POST", "/_fixture/profile", GameClient::object({{"diamond", 0}}));
        GameClient d = loggedIn(deviceId);
        // The daily mission of any purchase is done once, so later purchases credit the product alone.
        d.send("purchase_complete", order("1", ("GPA.FIRST." + deviceId).c_str()));
        return d;
    }
    // Moves the clock on by whole days; the device logs in again, as a session lapses after a day.
    void laterDays(GameClient& d, int days) {
        // The product is worked out in 64 bits, so a large number of days can't overflow an int.
        control("POST", "/_fixture/clock", GameClient::object({{"advance", int64_t{86400} * days}}));
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on
        // without a valid login.
        ASSERT_TRUE(d.loginWithToken().result);
    }
};

TEST_F(PurchaseTest, AnOrderIsCreditedOnceAndItsRepeatGetsTheSameAnswer) {
    GameClient d = buyer();
    int before = diamonds(d.getInfo());
    auto first = d.send("purchase_complete", order("2", "GPA.1111"));
    ASSERT_TRUE(first.result) << first.body;
    EXPECT_EQ(diamonds(first), before + 330) << "a second purchase of the day has no discount";
    auto again = d.send("purchase_complete", order("2", "GPA.1111"));
    EXPECT_TRUE(again.result) << "a retry after a time-out is answered as the first time";
    EXPECT_EQ(again.payload.find("mission_complete"), nullptr);
    EXPECT_EQ(diamonds(again), before + 330) << "and credits nothing";
    // The same product under a new order id is credited again, so it is the order id that marks a
    // repeat: 330 and 330 make 660.
    EXPECT_EQ(diamonds(d.send("purchase_complete", order("2", "GPA.2222"))), before + 660);
}

TEST_F(PurchaseTest, TheFourRefusalsChangeNothing) {
    GameClient d = buyer("DEVICE-A");
    GameClient other = buyer("DEVICE-B");
    // This order belongs to DEVICE-A and product 1. It is used again below with another product,
    // and then by another account.
    ASSERT_TRUE(d.send("purchase_complete", order("1", "GPA.USED")).result);
    struct Case {
        const char* why;
        eng::Json payload;
        const char* code;
    } cases[] = {
        {"no order and no desktop receipt", GameClient::object({{"product_id", "1"}}), "purchase_complete_1"},
        {"a forged receipt",
         GameClient::object({{"product_id", "1"}, {"google_payload", "forged"}, {"google_signature", "x"}}),
         "purchase_complete_1"},
        {"unknown product", order("99", "GPA.11"), "purchase_complete_2"},
        {"no product at all", GameClient::object({{"order_id", "GPA.12"}}), "purchase_complete_2"},
        {"the order of another product", order("3", "GPA.USED"), "purchase_complete_3"},
        {"an empty order id", order("1", ""), "purchase_complete_4"},
    };
    // Taken after the purchases of both buyers, so that only refusals follow it.
    std::string before = accountsSnapshot();
    for (const auto& c : cases) {
        auto a = d.send("purchase_complete", c.payload);
        EXPECT_FALSE(a.result) << c.why;
        EXPECT_EQ(a.code, c.code) << c.why;
    }
    // Product and order id are the same as in the accepted purchase and only the account differs,
    // which gives code 4; the owner naming another product gets code 3.
    auto stolen = other.send("purchase_complete", order("1", "GPA.USED"));
    EXPECT_EQ(stolen.code, "purchase_complete_4") << "an order of another account";
    EXPECT_EQ(accountsSnapshot(), before);
}

TEST_F(PurchaseTest, TheDesktopReceiptAndANumericProductIdAreAccepted) {
    GameClient d = buyer();
    int before = diamonds(d.getInfo());
    // No order id is sent here; this pair of receipt values is accepted in its place, while the
    // forged pair above is refused.
    auto desktop = d.send("purchase_complete", GameClient::object({{"product_id", "1"},
                                                                   {"google_payload", "payload"},
                                                                   {"google_signature", "signature"}}));
    ASSERT_TRUE(desktop.result) << desktop.body;
    EXPECT_EQ(diamonds(desktop), before + 60);
    // The product id is a JSON number here and text in order(); both must find product 1, which
    // adds its 60 a second time.
    EXPECT_EQ(
        diamonds(d.send("purchase_complete", GameClient::object({{"product_id", 1}, {"order_id", "N.1"}}))),
        before + 120);
}

TEST_F(PurchaseTest, TheDiscountFollowsThePurchasesAndTheWeekday) {
    control("POST", "/_fixture/profile", GameClient::object({{"diamond", 0}}));
    GameClient d = loggedIn();
    // Asks the server anew on each call and checks that purchase_info and the app info name the
    // same discount. The percentage comes back as text.
    auto kind = [&d] {
        auto info = d.send("purchase_info");
        EXPECT_EQ(info.payloadMember("discount_type")->asString(),
                  info.appInfo().find("discount")->asString())
            << info.body;
        return std::make_pair(info.payloadMember("discount_type")->asString(),
                              info.payloadMember("discount")->asString());
    };
    EXPECT_EQ(kind(), std::make_pair(std::string("first_purchase"), std::string("100")));
    auto first = d.send("purchase_complete", order("2", "GPA.A"));
    // 330 and 100 % more, and the daily mission of any purchase (2 diamonds).
    EXPECT_EQ(diamonds(first), 330 + 330 + 2);
    EXPECT_EQ(kind().first, "") << "a Wednesday after today's purchase";
    laterDays(d, 1);
    EXPECT_EQ(kind(), std::make_pair(std::string("day_first_purchase"), std::string("20")));
    int before = diamonds(d.getInfo());
    // On Thursday the first purchase of the day gets 20 %: 1500 and 300, and 2 for the mission
    // that has started again, make 1802.
    EXPECT_EQ(diamonds(d.send("purchase_complete", order("4", "GPA.B"))), before + 1500 + 300 + 2);
    laterDays(d, 3); // Saturday
    // On a Saturday both discounts could apply; the day's first purchase takes the higher 20 %,
    // and only after it does the weekend's 10 % show.
    EXPECT_EQ(kind().first, "day_first_purchase");
    ASSERT_TRUE(d.send("purchase_complete", order("1", "GPA.C")).result);
    EXPECT_EQ(kind(), std::make_pair(std::string("weekend_discount"), std::string("10")));
}

TEST_F(PurchaseTest, TheVipProductRemovesTheAds) {
    GameClient d = buyer();
    EXPECT_TRUE(d.getInfo().userInfo().find("has_ad")->asBool());
    // The items are copied into a variable of their own, since the answer is a temporary and is
    // gone after this line.
    auto list = d.send("purchase_info").payloadMember("products")->items();
    // The product is found by the client's product id and not by its position, so the price list
    // can be reordered.
    auto vip = std::find_if(list.begin(), list.end(),
                            [](const eng::Json& p) { return p.find("google_id")->asString() == VIP_SKU; });
    ASSERT_NE(vip, list.end()) << "the VIP product carries the client's VIP product id";
    auto bought = d.send("purchase_complete", order(vip->find("id")->asString().c_str(), "GPA.VIP"));
    ASSERT_TRUE(bought.result) << bought.body;
    EXPECT_FALSE(bought.userInfo().find("has_ad")->asBool());
    // Asked again in a separate request, to show that the change is stored and not only written
    // into the purchase's answer.
    EXPECT_FALSE(d.getInfo().userInfo().find("has_ad")->asBool());
}

TEST_F(PurchaseTest, DiamondsNeverOverflowTheClientsInteger) {
    GameClient d = buyer();
    // With a uid the profile changes an existing account, here the buyer's, which is the first one
    // on this server. The balance is left 47 below the largest 32-bit integer.
    control("POST", "/_fixture/profile", GameClient::object({{"uid", "10001"}, {"diamond", 2147483600}}));
    auto a = d.send("purchase_complete", order("4", "GPA.BIG"));
    // 2147483600 and 1500 would be 2147485100, so the balance stops at 2147483647 and does not
    // wrap to a negative number.
    EXPECT_EQ(diamonds(a), 2147483647);
}

} // namespace
} // namespace quiz::test
