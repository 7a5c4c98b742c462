// The server's canned content and economy, read from apps/server/data/content.json and checked whole at
// start-up: ranked tickets and prizes, the shop, the gift box, the wheel, the pool, the heroine's gains,
// the sign-in rewards, the daily missions, the achievement tiers, the welcome mail and the ranking bots.
// Nothing of it is the client's: it is ours to tune by play.
#pragma once

#include "engine/json/Json.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::server {

class GameContent {
public:
    // A credit of one currency: "type" is "diamond", "coin" or "heart".
    struct Prize {
        std::string type;
        int value = 0;
    };
    struct Draw {
        Prize prize;
        int weight = 1;
    };
    struct Ranked {
        int cost = 0;
        int prize = 0;
    };
    struct Product {
        std::string id; // the server's, sent back as "product_id"
        std::string googleId;
        std::string name;
        std::string price;
        int icon = 0;
        int diamonds = 0;
        bool vip = false;
    };
    struct Pack {
        std::string id;
        std::string name;
        int diamonds = 0; // the price
        int value = 0;    // coins or hearts given
    };
    struct Mission {
        int id = 0;
        std::string event;
        int value = 0; // the target
        int diamond = 0;
        int coin = 0;
    };
    struct Tier {
        int value = 0;
        int diamond = 0;
        int coin = 0;
    };
    struct Achievement {
        int id = 0;
        std::string event;
        std::vector<Tier> tiers; // rising targets
    };
    struct Text {
        std::string zh;
        std::string en;
        const std::string& in(std::string_view lang) const { return lang == "en" ? en : zh; }
    };
    struct Mail {
        std::string type; // "prize" or "normal"
        std::string prizeType;
        Text title;
        Text message;
        std::string img;
        int prizeValue = 0;
    };
    struct Bot {
        int64_t uid = 0;
        std::string name;
        int magicTreeBase = 1;
        std::map<std::string, double, std::less<>> values; // by ranking type
    };

    // The three ranked modes by their action names ("time_attack", "challenge", "survival").
    std::map<std::string, Ranked, std::less<>> ranked;
    std::vector<Product> products;
    // Extra percent by discount kind.
    std::map<std::string, int, std::less<>> discounts;
    std::vector<Pack> coinPacks;
    std::vector<Pack> heartPacks;
    int giftLevel = 1;
    int giftCooldown = 0;
    std::vector<Draw> gifts;
    int wheelLevel = 1;
    int wheelCost = 0;
    std::vector<Draw> wheelSlots; // eight
    int poolLevel = 1;
    int poolCost = 0;
    int poolReward = 0;
    int heroineRewardSeconds = 0;
    std::vector<int> heroineRewardCoin;                 // by heroine rank 1-5
    std::map<std::string, int, std::less<>> heroinePay; // experience by payment type
    int resigns = 0;
    std::vector<Prize> signRewards; // Monday to Sunday
    std::vector<Mission> missions;
    std::vector<Achievement> achievements;
    std::vector<Mail> welcomeMail;
    std::vector<Bot> bots;

    // The events that move missions and achievements.
    static const std::vector<std::string>& events();
    // The ten ranking types of "game_rank_list".
    static const std::vector<std::string>& rankingTypes();

    // Reads and checks the file; the VIP product's store id is the client's `vipProductId` (no VIP
    // product without one). Nothing on failure, with the reason (and where in the file) in `error`.
    static std::optional<GameContent> load(const std::string& path, const std::string& vipProductId,
                                           std::string& error);
    static std::optional<GameContent> fromJson(const eng::Json& doc, const std::string& vipProductId,
                                               std::string& error);
    // The folder of content.json and profiles.json in the source tree.
    static std::string defaultDir();

    const Product* product(std::string_view id) const;
    const Pack* pack(std::string_view id) const;
    bool isPackOfHearts(const Pack& pack) const;
    const Ranked& rankedMode(std::string_view mode) const { return ranked.find(mode)->second; }
};

} // namespace quiz::server
