// The mail box: the welcome mail in the request's language, a claim credited once, a list of ids opened
// all or none, and "unread_mail" following the box.
#include "tests/server/ServerFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// Checks the mail box through the requests a game client sends, against the fixture's server with
// its clock set to WEDNESDAY. Each test logs in, reads the box with mailbox_get_mail, and takes
// the mail ids and prize values from that answer, so the expected totals follow the content data.
// Claims go out through ids() or as a list built in the test, and the user info of the answer is
// compared with the numbers read before.
class MailTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        setClock(WEDNESDAY);
    }
    static const eng::Json& mails(const GameClient::Answer& a) { return *a.payloadMember("mail"); }
    // Returns the first mail of that prize type, or null if there is none. The pointer reaches
    // into the list, so the answer it came from must be kept while the pointer is used.
    static const eng::Json* find(const eng::Json& list, const std::string& prizeType) {
        for (const auto& m : list.items())
            if (m.find("prize_type")->asString() == prizeType) return &m;
        return nullptr;
    }
    static eng::Json ids(std::initializer_list<std::string> list) {
        eng::Json a = eng::Json::array();
        for (const auto& id : list) a.push_back(id);
        return GameClient::object({{"mail_ids", a}});
    }
};

TEST_F(MailTest, ANewAccountHasTheWelcomeMailInItsLanguage) {
    GameClient d = loggedIn();
    auto zh = d.send("mailbox_get_mail");
    const auto& welcome = server->game().content().welcomeMail;
    ASSERT_EQ(mails(zh).size(), welcome.size());
    EXPECT_EQ(zh.userInfo().find("unread_mail")->asInt(), static_cast<int>(welcome.size()));
    for (const char* kind : {"announce", "daily", "diamond", "coin", "heart"})
        EXPECT_NE(find(mails(zh), kind), nullptr) << "one of each kind: " << kind;
    EXPECT_EQ(mails(zh).at(0).find("title")->asString(), welcome[0].title.zh);
    // Only the language changes, not the account, so the title has to be chosen for each request
    // and not fixed when the mail is created.
    d.lang = "en";
    EXPECT_EQ(mails(d.send("mailbox_get_mail")).at(0).find("title")->asString(), welcome[0].title.en);
}

TEST_F(MailTest, AClaimCreditsOnceAndRemovesTheMail) {
    GameClient d = loggedIn();
    auto box = d.send("mailbox_get_mail");
    const eng::Json* coins = find(mails(box), "coin");
    ASSERT_NE(coins, nullptr);
    std::string id = coins->find("id")->asString();
    int before = box.userInfo().find("coin")->asInt();
    auto claim = d.send("mailbox_open_mail", ids({id}));
    ASSERT_TRUE(claim.result) << claim.body;
    EXPECT_EQ(claim.userInfo().find("coin")->asInt(), before + coins->find("prize_value")->asInt());
    EXPECT_EQ(claim.userInfo().find("unread_mail")->asInt(), static_cast<int>(mails(box).size()) - 1);
    auto again = d.send("mailbox_open_mail", ids({id}));
    EXPECT_EQ(again.code, "mailbox_open_mail_1") << "a claimed mail is gone";
    // A refused claim still carries the user info, which shows that the coins were not added a
    // second time.
    EXPECT_EQ(again.userInfo().find("coin")->asInt(), before + coins->find("prize_value")->asInt());
    EXPECT_EQ(find(mails(d.send("mailbox_get_mail")), "coin"), nullptr);
}

TEST_F(MailTest, AnUnknownIdAmongKnownOnesRefusesAllAndChangesNothing) {
    GameClient other = loggedIn("DEVICE-OTHER");
    // This id exists on the server but lies in another account's box, so looking it up without
    // checking the owner would wrongly accept it.
    std::string othersMail = mails(other.send("mailbox_get_mail")).at(0).find("id")->asString();
    GameClient d = loggedIn();
    auto box = d.send("mailbox_get_mail");
    std::string first = mails(box).at(0).find("id")->asString();
    std::string prize = find(mails(box), "diamond")->find("id")->asString();
    std::string before = stateSnapshot(d) + accountsSnapshot();
    for (const std::string& bad : {std::string("999999"), othersMail, std::string("x1")}) {
        // The bad id stands between two good ones: a server that credited mails one by one would
        // have paid the diamonds before it met the bad id.
        auto a = d.send("mailbox_open_mail", ids({prize, bad, first}));
        EXPECT_EQ(a.code, "mailbox_open_mail_1") << bad;
    }
    EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), before);
}

TEST_F(MailTest, OpeningEveryMailEmptiesTheBox) {
    GameClient d = loggedIn();
    auto box = d.send("mailbox_get_mail");
    eng::Json all = eng::Json::array();
    // The totals start from the balance before opening and grow by each mail's own value, so the
    // sum holds whatever the welcome mails contain.
    int diamonds = box.userInfo().find("diamond")->asInt();
    int hearts = box.userInfo().find("heart")->asInt();
    for (const auto& m : mails(box).items()) {
        all.push_back(m.find("id")->asString());
        if (m.find("prize_type")->asString() == "diamond") diamonds += m.find("prize_value")->asInt();
        if (m.find("prize_type")->asString() == "heart") hearts += m.find("prize_value")->asInt();
    }
    auto a = d.send("mailbox_open_mail", GameClient::object({{"mail_ids", all}}));
    ASSERT_TRUE(a.result) << a.body;
    EXPECT_EQ(a.userInfo().find("unread_mail")->asInt(), 0);
    EXPECT_EQ(a.userInfo().find("diamond")->asInt(), diamonds);
    EXPECT_EQ(a.userInfo().find("heart")->asInt(), hearts) << "hearts from mail may pass the maximum";
    EXPECT_EQ(mails(d.send("mailbox_get_mail")).size(), 0u);
}

} // namespace
} // namespace quiz::test
