#include "apps/server/GameContent.h"

#include "apps/server/AccountStore.h"
#include "apps/server/JsonFile.h"

#include <algorithm>
#include <limits>
#include <set>

namespace quiz::server {
namespace {

// Numbers are compared as 64-bit values against this bound before they are narrowed to int.
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// The mission ids the client knows (each names a kind of mission) and the 19 achievement ids.
const std::set<int> kMissionIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
// The size of this set is also the least length of the "achievements" list and the count tested at
// its end. The number 19 in that error message is plain text and does not follow a change here.
const std::set<int> kAchievementIds = {1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 20, 22, 23, 24, 25};

// Reads members with checks; the first failure is kept with its place in the file.
class Reader {
public:
    // Empty means no failure so far; fail() always stores at least ": ", so a failure can't look
    // like success.
    std::string error;

    bool ok() const { return error.empty(); }
    // Later failures are often caused by the first one, so they are dropped: a missing "gift_box"
    // would otherwise also report its level, cool-down and gifts.
    void fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = where + ": " + what;
    }
    // A missing key, or a parent that is not an object, is reported and answered with a shared
    // null value. It is static because the caller gets a reference, which must outlive this call.
    const eng::Json& member(const eng::Json& object, const std::string& where, const char* key) {
        static const eng::Json none;
        const eng::Json* v = object.isObject() ? object.find(key) : nullptr;
        if (!v) fail(where, std::string("\"") + key + "\" is missing");
        return v ? *v : none;
    }
    // Returns 0 after a failure so the caller can go on. Callers keep `max` within int, or the
    // cast at the end would change the value.
    int integer(const eng::Json& object, const std::string& where, const char* key, int64_t min,
                int64_t max = kIntMax) {
        const eng::Json& v = member(object, where, key);
        if (v.isNull()) return 0;
        // The type is tested before the value is read as a number. With the default bound,
        // 3000000000 is refused here and does not wrap into a negative int.
        if (!(v.isInt() || v.isLong()) || v.asLong() < min || v.asLong() > max) {
            fail(where, std::string("\"") + key + "\" must be an integer from " + std::to_string(min) +
                            " to " + std::to_string(max));
            return 0;
        }
        return static_cast<int>(v.asLong());
    }
    std::string text(const eng::Json& object, const std::string& where, const char* key, bool allowEmpty) {
        const eng::Json& v = member(object, where, key);
        if (v.isNull()) return {};
        if (!v.isString() || (!allowEmpty && v.asString().empty())) {
            fail(where,
                 std::string("\"") + key + "\" must be a" + (allowEmpty ? "" : " non-empty") + " string");
            return {};
        }
        return v.asString();
    }
    // The result refers into the document, or to a static empty list after a failure, so loops
    // over it simply do not run. The document must outlive the reference.
    const eng::Json::Items& list(const eng::Json& object, const std::string& where, const char* key,
                                 size_t minSize) {
        static const eng::Json::Items empty;
        const eng::Json& v = member(object, where, key);
        if (v.isNull()) return empty;
        if (!v.isArray() || v.size() < minSize) {
            fail(where, std::string("\"") + key + "\" must be a list of at least " + std::to_string(minSize));
            return empty;
        }
        return v.items();
    }
    // Used for gifts, wheel slots and sign-in rewards, so a new currency has to be allowed here
    // for all three.
    GameContent::Prize prize(const eng::Json& object, const std::string& where) {
        GameContent::Prize p;
        p.type = text(object, where, "type", false);
        if (ok() && p.type != "diamond" && p.type != "coin" && p.type != "heart")
            fail(where, "\"type\" must be \"diamond\", \"coin\" or \"heart\"");
        p.value = integer(object, where, "value", 1);
        return p;
    }
    // The prize and its weight sit side by side in one object: "type", "value" and "weight".
    std::vector<GameContent::Draw> draws(const eng::Json& object, const std::string& where, const char* key,
                                         size_t minSize) {
        std::vector<GameContent::Draw> out;
        const auto& items = list(object, where, key, minSize);
        for (size_t i = 0; i < items.size(); ++i) {
            // Gives places such as "gift_box.gifts[2]", counted from 0.
            std::string at = where + "." + key + "[" + std::to_string(i) + "]";
            // A braced list is evaluated from left to right, so a bad prize is reported before a
            // bad weight of the same entry.
            out.push_back({prize(items[i], at), integer(items[i], at, "weight", 1, 1000000)});
        }
        return out;
    }
    // Both languages are needed, since Text::in picks one of them without a fallback to the other.
    GameContent::Text language(const eng::Json& object, const std::string& where, const char* key) {
        const eng::Json& v = member(object, where, key);
        std::string at = where + "." + key;
        return {text(v, at, "zh", false), text(v, at, "en", false)};
    }
};

bool knownEvent(const std::string& event) {
    const auto& all = GameContent::events();
    return std::find(all.begin(), all.end(), event) != all.end();
}

// Fills products, discounts and the two pack lists. `vipProductId` may be empty, and the VIP entry
// is then checked but not kept.
void readShop(Reader& r, const eng::Json& doc, const std::string& vipProductId, GameContent& c) {
    const auto& products = r.list(doc, "content", "products", 1);
    int vips = 0;
    for (size_t i = 0; i < products.size(); ++i) {
        const eng::Json& p = products[i];
        std::string at = "products[" + std::to_string(i) + "]";
        GameContent::Product product;
        product.id = r.text(p, at, "id", false);
        product.vip = p.find("vip") && p.find("vip")->asBool();
        // The VIP product's store id is the client's setting, so the two cannot disagree.
        product.googleId = product.vip ? vipProductId : r.text(p, at, "google_id", false);
        product.name = r.text(p, at, "name", false);
        product.price = r.text(p, at, "price", false);
        product.icon = r.integer(p, at, "icon", 0, 1000);
        product.diamonds = r.integer(p, at, "diamond", 0, 1000000);
        // Counted even when the entry is left out below, so the file needs its one VIP product
        // with or without a client id.
        if (product.vip) ++vips;
        // Must come before the push, or the product would find itself and count as a duplicate.
        if (c.product(product.id)) r.fail(at, "product id \"" + product.id + "\" is used twice");
        // Without the client's VIP product id there is nothing it could buy the VIP product as.
        if (!product.vip || !vipProductId.empty()) c.products.push_back(product);
    }
    if (r.ok() && vips != 1) r.fail("products", "exactly one product must be \"vip\": true");
    const eng::Json& discounts = r.member(doc, "content", "discounts");
    for (const char* kind : {"first_purchase", "day_first_purchase", "weekend_discount"})
        c.discounts[kind] = r.integer(discounts, "discounts", kind, 0, 1000);
    const eng::Json& packs = r.member(doc, "content", "packs");
    // The kind is both the key in the file and the choice of list to fill.
    for (const char* kind : {"coin", "heart"}) {
        const auto& items = r.list(packs, "packs", kind, 1);
        for (size_t i = 0; i < items.size(); ++i) {
            std::string at = std::string("packs.") + kind + "[" + std::to_string(i) + "]";
            GameContent::Pack pack{r.text(items[i], at, "id", false), r.text(items[i], at, "name", false),
                                   r.integer(items[i], at, "diamond", 1, 1000000),
                                   r.integer(items[i], at, "value", 1, 1000000)};
            // pack() searches both lists, so a heart pack can't reuse the id of a coin pack
            // either. As with products, the test has to precede the push.
            if (c.pack(pack.id)) r.fail(at, "pack id \"" + pack.id + "\" is used twice");
            (std::string(kind) == "coin" ? c.coinPacks : c.heartPacks).push_back(pack);
        }
    }
}

// Reads the sections for the gift box, wheel, pool and heroine.
void readEntertainment(Reader& r, const eng::Json& doc, GameContent& c) {
    const eng::Json& gift = r.member(doc, "content", "gift_box");
    c.giftLevel = r.integer(gift, "gift_box", "level", 1, 1000);
    // In seconds, from 1 to 2592000 (30 days).
    c.giftCooldown = r.integer(gift, "gift_box", "cooldown", 1, 30 * 86400);
    c.gifts = r.draws(gift, "gift_box", "gifts", 1);
    const eng::Json& wheel = r.member(doc, "content", "lucky_wheel");
    c.wheelLevel = r.integer(wheel, "lucky_wheel", "level", 1, 1000);
    c.wheelCost = r.integer(wheel, "lucky_wheel", "diamond", 1, 1000000);
    c.wheelSlots = r.draws(wheel, "lucky_wheel", "slots", 1);
    // The list reader only knows a least size, so the exact count is tested here: 7 or 9 slots
    // pass the line above and fail on this one.
    if (r.ok() && c.wheelSlots.size() != 8) r.fail("lucky_wheel", "\"slots\" must hold exactly 8 slots");
    const eng::Json& pool = r.member(doc, "content", "magic_pool");
    c.poolLevel = r.integer(pool, "magic_pool", "level", 1, 1000);
    c.poolCost = r.integer(pool, "magic_pool", "diamond_cost", 1, 1000000);
    // Not compared with the cost, so a deal may pay back less than it takes.
    c.poolReward = r.integer(pool, "magic_pool", "diamond_reward", 0, 1000000);
    const eng::Json& heroine = r.member(doc, "content", "heroine");
    c.heroineRewardSeconds = r.integer(heroine, "heroine", "reward_seconds", 1, 30 * 86400);
    // The order in the file is the rank order, with the first value for rank 1.
    const auto& coins = r.list(heroine, "heroine", "reward_coin", 1);
    for (size_t i = 0; i < coins.size(); ++i) {
        if (!coins[i].isInt() || coins[i].asInt() < 0)
            r.fail("heroine.reward_coin", "coins must be integers >= 0");
        c.heroineRewardCoin.push_back(coins[i].asInt());
    }
    if (r.ok() && c.heroineRewardCoin.size() != 5)
        r.fail("heroine", "\"reward_coin\" needs one value per rank 1-5");
    // Nested inside "heroine", hence the longer place name in its errors.
    const eng::Json& pay = r.member(heroine, "heroine", "payments");
    for (const char* type : {"few_coin", "more_coin", "diamond"})
        c.heroinePay[type] = r.integer(pay, "heroine.payments", type, 1, 100000000);
}

// Reads the sign-in rewards, then missions, then achievements. The last two share the `seen` set
// for finding repeated ids.
void readProgress(Reader& r, const eng::Json& doc, GameContent& c) {
    const eng::Json& sign = r.member(doc, "content", "sign_in");
    c.resigns = r.integer(sign, "sign_in", "resigns", 0, 7);
    const auto& rewards = r.list(sign, "sign_in", "rewards", 1);
    for (size_t i = 0; i < rewards.size(); ++i)
        c.signRewards.push_back(r.prize(rewards[i], "sign_in.rewards"));
    // Position stands for the weekday: Monday's reward is at index 0 and Sunday's at index 6.
    if (r.ok() && c.signRewards.size() != 7)
        r.fail("sign_in", "\"rewards\" needs one reward per day, Monday first");
    const auto& missions = r.list(doc, "content", "missions", 1);
    std::set<int> seen;
    for (size_t i = 0; i < missions.size(); ++i) {
        std::string at = "missions[" + std::to_string(i) + "]";
        GameContent::Mission m{
            r.integer(missions[i], at, "id", 1, 1000), r.text(missions[i], at, "event", false),
            r.integer(missions[i], at, "value", 1), r.integer(missions[i], at, "diamond", 0),
            r.integer(missions[i], at, "coin", 0)};
        // The file may use just some of the known mission ids, while achievements must cover their
        // whole set.
        if (r.ok() && !kMissionIds.count(m.id))
            r.fail(at, "mission id " + std::to_string(m.id) + " is not one the game knows");
        // insert() reports whether the id was new, so one call both tests and records it.
        if (r.ok() && !seen.insert(m.id).second)
            r.fail(at, "mission id " + std::to_string(m.id) + " is used twice");
        // An event outside events() is refused at start-up, so a misspelt name can't leave a
        // mission that nothing moves.
        if (r.ok() && !knownEvent(m.event)) r.fail(at, "unknown event \"" + m.event + "\"");
        c.missions.push_back(m);
    }
    const auto& achievements = r.list(doc, "content", "achievements", kAchievementIds.size());
    // Missions and achievements number their ids separately and overlap (both have a 1), so the
    // mission ids must go first.
    seen.clear();
    for (size_t i = 0; i < achievements.size(); ++i) {
        std::string at = "achievements[" + std::to_string(i) + "]";
        GameContent::Achievement a{
            r.integer(achievements[i], at, "id", 1, 1000), r.text(achievements[i], at, "event", false), {}};
        const auto& tiers = r.list(achievements[i], at, "tiers", 1);
        for (const auto& t : tiers) {
            GameContent::Tier tier{r.integer(t, at, "value", 1), r.integer(t, at, "diamond", 0),
                                   r.integer(t, at, "coin", 0)};
            // tiers.back() is still the previous tier, as the push comes after. Targets 10, 20, 20
            // fail at the third, because equal is not rising.
            if (r.ok() && !a.tiers.empty() && tier.value <= a.tiers.back().value)
                r.fail(at, "tier targets must rise");
            a.tiers.push_back(tier);
        }
        if (r.ok() && !kAchievementIds.count(a.id))
            r.fail(at, "achievement id " + std::to_string(a.id) + " is not one the game knows");
        if (r.ok() && !seen.insert(a.id).second)
            r.fail(at, "achievement id " + std::to_string(a.id) + " is used twice");
        if (r.ok() && !knownEvent(a.event)) r.fail(at, "unknown event \"" + a.event + "\"");
        // Moved only now, since the checks above still read the id and event.
        c.achievements.push_back(std::move(a));
    }
    // The ids in `seen` are known and distinct by this point, so equal sizes mean that none is
    // absent.
    if (r.ok() && seen.size() != kAchievementIds.size())
        r.fail("achievements", "all 19 achievement ids are needed");
}

// Both lists may be empty, but their keys must be present.
void readMailAndBots(Reader& r, const eng::Json& doc, GameContent& c) {
    const auto& mails = r.list(doc, "content", "welcome_mail", 0);
    for (size_t i = 0; i < mails.size(); ++i) {
        std::string at = "welcome_mail[" + std::to_string(i) + "]";
        GameContent::Mail m;
        m.type = r.text(mails[i], at, "type", false);
        m.prizeType = r.text(mails[i], at, "prize_type", false);
        m.title = r.language(mails[i], at, "title");
        m.message = r.language(mails[i], at, "message");
        // The one text that may be empty; the key itself is still needed.
        m.img = r.text(mails[i], at, "img", true);
        // Read for notices as well as prizes, so a notice must carry the key too and can use 0.
        m.prizeValue = r.integer(mails[i], at, "prize_value", 0, 1000000);
        bool prize = m.type == "prize" &&
                     (m.prizeType == "diamond" || m.prizeType == "coin" || m.prizeType == "heart");
        // The two type fields must agree: "prize" with "coin" passes, while "normal" with "coin"
        // or "prize" with "daily" fails.
        bool notice = m.type == "normal" && (m.prizeType == "announce" || m.prizeType == "daily");
        if (r.ok() && !prize && !notice)
            r.fail(
                at,
                "a mail is a \"prize\" of diamond, coin or heart, or a \"normal\" announce or daily notice");
        c.welcomeMail.push_back(std::move(m));
    }
    const auto& bots = r.list(doc, "content", "bots", 0);
    for (size_t i = 0; i < bots.size(); ++i) {
        std::string at = "bots[" + std::to_string(i) + "]";
        GameContent::Bot bot;
        std::string uid = r.text(bots[i], at, "uid", false);
        // atoll stops at the first character that is not a digit, so the check below writes the
        // number back and compares: "12abc" becomes 12 and "007" becomes 7, and neither matches
        // its text.
        bot.uid = std::atoll(uid.c_str());
        // Below the first account's uid, so a bot never shares a uid with a player.
        if (r.ok() && (std::to_string(bot.uid) != uid || bot.uid <= 0 || bot.uid >= AccountStore::FIRST_UID))
            r.fail(at, "a bot's \"uid\" is a decimal text from 1 to " +
                           std::to_string(AccountStore::FIRST_UID - 1));
        bot.name = r.text(bots[i], at, "name", false);
        bot.magicTreeBase = r.integer(bots[i], at, "magic_tree_base", 1, 5);
        const eng::Json& values = r.member(bots[i], at, "values");
        // A bot needs a value for each ranking type, so the rankings need no case for a bot
        // without one.
        for (const std::string& type : GameContent::rankingTypes()) {
            const eng::Json& v = r.member(values, at + ".values", type.c_str());
            if (r.ok() && (!v.isNumber() || v.asDouble() < 0 || v.asDouble() > kIntMax))
                r.fail(at + ".values", "\"" + type + "\" must be a number from 0 to 2147483647");
            bot.values[type] = v.asDouble();
        }
        c.bots.push_back(std::move(bot));
    }
}

} // namespace

// The list is built on the first call and shared by reference. knownEvent checks the content file
// against it, so a new event has to be added here before a mission or achievement can name it.
const std::vector<std::string>& GameContent::events() {
    static const std::vector<std::string> all = {
        "gift",
        "spin",
        "deal",
        "heroine_reward",
        "heroine_pay",
        "heroine_pay_coin",
        "heroine_pay_diamond",
        "play_stage",
        "clear_stage",
        "play_challenge",
        "play_time_attack",
        "play_survival",
        "best_challenge",
        "best_time_attack",
        "best_survival",
        "charge",
        "sign_weekday",
        "sign_weekend",
        "first_stage",
        "first_challenge",
        "first_time_attack",
        "first_survival",
        "heroine_rank",
    };
    return all;
}

// Adding a type here makes "values" of each bot in the content file need it too, or loading fails.
const std::vector<std::string>& GameContent::rankingTypes() {
    static const std::vector<std::string> all = {
        "stage_score", "stage_num",        "stage_star",       "level",          "coin",
        "diamond",     "stage_play_count", "time_attack_time", "survival_score", "challenge_score"};
    return all;
}

// QUIZ_SOURCE_DIR is a macro that has to be defined for the build, so the folder is fixed at
// compile time and does not depend on the working directory.
std::string GameContent::defaultDir() { return std::string(QUIZ_SOURCE_DIR) + "/apps/server/data"; }

std::optional<GameContent> GameContent::load(const std::string& path, const std::string& vipProductId,
                                             std::string& error) {
    auto doc = JsonFile::readObject(path, error);
    if (!doc) return std::nullopt;
    auto content = fromJson(*doc, vipProductId, error);
    // fromJson knows only the place inside the document, so the path is put in front here, as in
    // "<path>: products[2]: \"id\" is missing".
    if (!content) error = path + ": " + error;
    return content;
}

// Works on a parsed document without touching the disk. `error` is written only on failure.
std::optional<GameContent> GameContent::fromJson(const eng::Json& doc, const std::string& vipProductId,
                                                 std::string& error) {
    Reader r;
    GameContent c;
    const eng::Json& ranked = r.member(doc, "content", "ranked");
    // rankedMode() uses its lookup without testing for a miss, so these three keys must be in the
    // map, and callers may pass no other name.
    for (const char* mode : {"time_attack", "challenge", "survival"}) {
        const eng::Json& m = r.member(ranked, "ranked", mode);
        std::string at = std::string("ranked.") + mode;
        c.ranked[mode] = {r.integer(m, at, "cost", 0, 100000000), r.integer(m, at, "prize", 0, 100000000)};
    }
    readShop(r, doc, vipProductId, c);
    readEntertainment(r, doc, c);
    readProgress(r, doc, c);
    readMailAndBots(r, doc, c);
    // The one place where failures are acted on; the partly filled content is discarded with the
    // local variable.
    if (!r.ok()) {
        error = r.error;
        return std::nullopt;
    }
    return c;
}

// Gives null for an unknown id. The pointer leads into `products`, so it lasts only while that
// vector is unchanged and this object lives.
const GameContent::Product* GameContent::product(std::string_view id) const {
    for (const auto& p : products)
        if (p.id == id) return &p;
    return nullptr;
}

const GameContent::Pack* GameContent::pack(std::string_view id) const {
    // Loops over pointers to the two lists, which avoids copying them and lets the returned
    // address point at the member's own element.
    for (const auto* list : {&coinPacks, &heartPacks})
        for (const auto& p : *list)
            if (p.id == id) return &p;
    return nullptr;
}

// Decides by where the pack lies in memory, not by its id, so pass the element that pack()
// returned and not a copy. The empty test comes first because front() and back() need an element.
bool GameContent::isPackOfHearts(const Pack& pack) const {
    return !heartPacks.empty() && &pack >= &heartPacks.front() && &pack <= &heartPacks.back();
}

} // namespace quiz::server
