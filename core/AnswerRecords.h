// The records the server client builds from the list answers: mails, ranking periods and entries, store
// products and packs, daily missions and achievements. Every answer builds new records; nothing is patched.
#pragma once

#include "core/MailItemData.h"
#include "core/ProgressItemData.h"
#include "core/RankingDetailItemData.h"
#include "core/ShopItemData.h"
#include "engine/json/Json.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AnswerRecords {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    using Periods = std::map<std::string, std::string, std::less<>>;

    // The ten rankings: (server key, text key), in the order the game lists them.
    static constexpr std::array<std::pair<const char*, const char*>, 10> RANKING_KEYS = {{
        {"stage_score", "TEXT_RANK_TOTAL_SCORE"},
        {"stage_num", "TEXT_RANK_STAGE_PRGRESS"},
        {"stage_star", "TEXT_RANK_TOTAL_SATRS"},
        {"level", "TEXT_RANK_LEVEL"},
        {"coin", "TEXT_RANK_COINS"},
        {"diamond", "TEXT_RANK_DIAMONDS"},
        {"stage_play_count", "TEXT_RANK_TOTAL_PLAY"},
        {"time_attack_time", "TEXT_RANK_TIME_LIMIT"},
        {"survival_score", "TEXT_RANK_SURVIVAL"},
        {"challenge_score", "TEXT_RANK_CHALLENGE"},
    }};
    static constexpr const char* RANKING_TIME_ATTACK = "time_attack_time";
    static constexpr int RANKING_MAX = 100;

    // Text keys of the mission kinds (by MISSION_* value) and the suffixes of the achievement kinds'
    // name and description keys (by ACHIEVE_* value).
    static const std::array<const char*, 14> MISSION_TITLES;
    static const std::array<const char*, 19> ACHIEVE_SUFFIXES;
    static constexpr const char* ACHIEVE_NAME_PREFIX = "TEXT_ACH_NAME_";
    static constexpr const char* ACHIEVE_INFO_PREFIX = "TEXT_ACH_INFO_";

    // The server key of a ranking's text key; "" for any other key.
    static std::string rankingServerKey(std::string_view textKey);
    static int missionType(int missionID);
    static int achieveType(int achieveID);

    // "mail", read from its last entry to its first, announcements in front.
    static List<MailItemData> mails(const eng::Json& list);
    // "info" of "game_rank_info": text key -> "M/D~M/D"; a period in another form is left out.
    static Periods periods(const eng::Json& info);
    // "rank" of "game_rank_list": at most 100 entries keyed "1", "2", ...; a missing key is skipped.
    static List<RankingDetailItemData> ranking(const eng::Json& rank, bool timeAttack);
    // "products" of "purchase_info": the VIP product first.
    static List<ShopItemData> products(const eng::Json& list, std::string_view vipProductID);
    // A list of "store_info"'s "items": coin packs (type 1) or heart packs (type 2).
    static List<ShopItemData> packs(const eng::Json& list, int type);
    // "missions" of "mission_info".
    static List<ProgressItemData> missions(const eng::Json& list);
    // "info" and "progress" of "achievement_info", in ascending id.
    static List<ProgressItemData> achievements(const eng::Json& info, const eng::Json& progress);
};
