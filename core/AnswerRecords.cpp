/*
 * Turns the server's parsed JSON answers into the record lists for mails, rankings, shop, missions
 * and achievements, and the ranking periods into display text. Fields are read by name through the
 * small helpers, which leave conversion to Networking, and ids are mapped to indexes into the
 * title tables. Order matters in these lists: a function first sorts, inserts or filters its
 * records and numbers them last, except for the ranking, whose rows carry their place instead.
 */
#include "core/AnswerRecords.h"

#include "actions/CCActionWidget.h"
#include "core/GameRules.h"
#include "core/Networking.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

const eng::Json* member(const eng::Json& object, std::string_view key) { return object.find(key); }

// A missing key reaches the conversion as a null pointer, so toInt decides what an absent field
// counts as; text() below leaves it to toString in the same way.
int integer(const eng::Json& object, std::string_view key) { return Networking::toInt(object.find(key)); }

std::string text(const eng::Json& object, std::string_view key) {
    return Networking::toString(object.find(key));
}

// A bonus table's value; 0 when the entry has no bonus.
int bonus(const eng::Json& entry, std::string_view key) {
    const eng::Json* table = member(entry, "bonus");
    return table ? integer(*table, key) : 0;
}

// Empty parts are kept and the result has at least one part: "a//b" gives "a", "" and "b", and an
// empty text gives one empty part. The parts are views into the given text, which must outlive
// them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// "M/D" of a "Y/M/D" date; "" when it has another form.
std::string monthDay(std::string_view date) {
    const auto parts = split(date, '/');
    // Three parts alone are not enough: "Y/M/" also splits into three, the last one empty. The
    // year is not looked at, nor whether the parts are digits.
    if (parts.size() != 3 || parts[1].empty() || parts[2].empty()) return {};
    return std::string(parts[1]) + "/" + std::string(parts[2]);
}

// "Y/M/D h:m:s ~ Y/M/D h:m:s" as "M/D~M/D"; "" for any other form.
std::string period(std::string_view text) {
    const auto parts = split(text, ' ');
    // Splitting at spaces puts the dates at 0 and 3, the times at 1 and 4 and the tilde at 2.
    // "Y/1/5 h:m:s ~ Y/1/11 h:m:s" becomes "1/5~1/11"; the times are dropped without a look.
    if (parts.size() != 5 || parts[2] != "~") return {};
    const std::string start = monthDay(parts[0]);
    const std::string end = monthDay(parts[3]);
    if (start.empty() || end.empty()) return {};
    return start + "~" + end;
}

std::string thousands(float value) {
    // Rounds halves away from zero, so 1234.5 counts as 1235. The clamp comes before the cast
    // because converting a value outside the range of int is undefined; INT_MIN and INT_MAX are
    // both exact as doubles.
    const double rounded = std::round(static_cast<double>(value));
    return CCActionWidget::formatThousands(static_cast<int>(std::clamp<double>(rounded, INT_MIN, INT_MAX)));
}

// Has to run after the last insertion or removal, since a record inserted at the front shifts the
// positions of those behind it.
template <class T>
void numberByPosition(AnswerRecords::List<T>& list) {
    for (size_t i = 0; i < list.size(); ++i) list[i]->dataIndex = static_cast<int>(i);
}

} // namespace

// Indexed by the result of missionType(), 0 to 13, so the order here and the numbers returned
// there must change together.
const std::array<const char*, 14> AnswerRecords::MISSION_TITLES = {
    "TEXT_MIS_INFO_GET_PRESENT",     "TEXT_MIS_INFO_ROULETTE",         "TEXT_MIS_INFO_MAGIC_POOL",
    "TEXT_MIS_INFO_SYLA_REWARD",     "TEXT_MIS_INFO_SYLA_CHARGE",      "TEXT_MIS_INFO_PLAY_STAGE",
    "TEXT_MIS_INFO_PLAY_CHALLENGE",  "TEXT_MIS_INFO_PLAY_TIME_ATTACK", "TEXT_MIS_INFO_PLAY_SURVIVAL",
    "TEXT_MIS_INFO_SUCCESS_STAGE",   "TEXT_MIS_INFO_UPDATE_CHALLENGE", "TEXT_MIS_INFO_UPDATE_TIME_ATTACK",
    "TEXT_MIS_INFO_UPDATE_SURVIVAL", "TEXT_MIS_INFO_ANY_CHARGE",
};

// Indexed by the result of achieveType(), 0 to 18; an entry added or moved here needs the matching
// offset there.
const std::array<const char*, 19> AnswerRecords::ACHIEVE_SUFFIXES = {
    "STAGE_MODE_100",
    "STAGE_MODE_500",
    "STAGE_MODE_1000",
    "CHALLENGE_MODE_300",
    "TIME_ATTACK_MODE_300",
    "SURVIVAL_MODE_300",
    "PRESENT_GET_100",
    "ROULETTE_PLAY_100",
    "MAGIC_POOL_50",
    "SYLA_COIN_CHARGE_100",
    "SYLA_DIAMOND_CHARGE_100",
    "SYLA_REWARD_100",
    "DAILY_WEEKDAY_300",
    "DAILY_WEEKEND_30",
    "ACHIEVE_STAGE_MODE_NUMBER_1",
    "CHALLENGE_MODE_NUMBER_1",
    "TIME_ATTACK_MODE_NUMBER_1",
    "SURVIVAL_MODE_NUMBER_1",
    "ARCH_MAGE",
};

// Searches the pairs from the text key back to the server's name, the reverse of what periods()
// does with them. An unknown key gives an empty string.
std::string AnswerRecords::rankingServerKey(std::string_view textKey) {
    for (const auto& [server, key] : RANKING_KEYS)
        if (textKey == key) return server;
    return {};
}

// Several ids can share one title, as 2 and 8 both give 1. The result must stay below the size of
// MISSION_TITLES, because missions() indexes with it unchecked.
int AnswerRecords::missionType(int missionID) {
    switch (missionID) {
    case 2:
    case 8:
        return 1;
    case 7:
    case 13:
        return 2;
    case 5:
    case 14:
        return 3;
    case 11:
        return 4;
    case 3:
        return 5;
    case 6:
    case 15:
        return 6;
    case 9:
        return 7;
    case 12:
        return 8;
    case 20:
        return 9;
    case 18:
        return 10;
    case 17:
        return 11;
    case 19:
        return 12;
    case 21:
        return 13;
    default:
        return 0; // 1, 4, 10, 16 and any other id
    }
}

// The ids come in four runs with gaps between them, and each run's offset closes the gap before
// it: 3 gives 2 and 7 gives 3, 15 gives 11 and 18 gives 12. Ids in a gap or outside the runs share
// type 0 with id 1.
int AnswerRecords::achieveType(int achieveID) {
    if (achieveID >= 1 && achieveID <= 3) return achieveID - 1;
    if (achieveID >= 7 && achieveID <= 15) return achieveID - 4;
    if (achieveID >= 18 && achieveID <= 20) return achieveID - 6;
    if (achieveID >= 22 && achieveID <= 25) return achieveID - 7;
    return 0;
}

AnswerRecords::List<MailItemData> AnswerRecords::mails(const eng::Json& list) {
    List<MailItemData> out;
    size_t announcements = 0;
    const auto& items = list.items();
    // Walks from the back, so the server's last mail comes first. With N for type 3 and P for the
    // rest, the list N1, P1, N2, P2 comes out as N2, N1, P2, P1.
    for (auto entry = items.rbegin(); entry != items.rend(); ++entry) {
        auto mail = std::make_shared<MailItemData>();
        const std::string type = text(*entry, "type");
        if (type == "prize") {
            // The position in this array is the mail's type, so "diamond" is 0 and "daily" is 4;
            // reordering it changes the types.
            static constexpr std::array<const char*, 5> prizes = {"diamond", "coin", "heart", "announce",
                                                                  "daily"};
            const std::string prize = text(*entry, "prize_type");
            const auto found = std::find(prizes.begin(), prizes.end(), prize);
            // An unknown prize name falls back to 1, the same type as "coin".
            mail->type = found == prizes.end() ? 1 : static_cast<int>(found - prizes.begin());
        } else {
            // A "normal" mail shares type 3 with the prize type "announce", so both end up in the
            // front block.
            mail->type = type == "normal" ? 3 : 1;
        }
        mail->mailID = text(*entry, "id");
        mail->title = text(*entry, "title");
        mail->content = text(*entry, "message");
        mail->imgUrl = text(*entry, "img");
        mail->prize = integer(*entry, "prize_value");
        if (mail->type == 3)
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(announcements++), std::move(mail));
        else
            out.push_back(std::move(mail));
    }
    numberByPosition(out);
    return out;
}

AnswerRecords::Periods AnswerRecords::periods(const eng::Json& info) {
    Periods out;
    for (const auto& [server, key] : RANKING_KEYS) {
        const std::string value = text(info, server);
        // A period the server left out is passed over in silence, while one in an unexpected form
        // is logged; neither gets an entry in the result.
        if (value.empty()) continue;
        const std::string shown = period(value);
        if (shown.empty())
            eng::Log::write("Networking: ranking period of " + std::string(server) +
                            " not understood: " + value);
        else
            out[key] = shown;
    }
    return out;
}

AnswerRecords::List<RankingDetailItemData> AnswerRecords::ranking(const eng::Json& rank, bool timeAttack) {
    List<RankingDetailItemData> out;
    if (!rank.isObject()) return out;
    // The number of rows to look for, which lets the loop stop early. With the keys 1, 2 and 4 it
    // is 3, so the loop passes over 3 and ends after place 4. A member that is not a usable row
    // keeps the count from being reached, and the loop then runs to RANKING_MAX.
    const size_t wanted = std::min<size_t>(rank.size(), RANKING_MAX);
    // Entries are keyed by their place; a gap is skipped and the places after it keep their keys.
    for (int place = 1; place <= RANKING_MAX && out.size() < wanted; ++place) {
        const eng::Json* entry = rank.find(std::to_string(place));
        if (!entry || !entry->isObject()) continue;
        auto row = std::make_shared<RankingDetailItemData>();
        row->uid = text(*entry, "uid");
        row->name = text(*entry, "name");
        row->sylaRank = integer(*entry, "magic_tree_base");
        const float value = Networking::toFloat(entry->find("value"));
        // The same number is a time in the time attack ranking and a plain score elsewhere, so the
        // caller has to say which one it asked for.
        row->score = timeAttack ? GameRules::ConvertTime(value) : thousands(value);
        row->ranking = place;
        row->iconType = text(*entry, "display_avatar_type") == "network" ? 1 : 0;
        row->imageURL = text(*entry, "avatar_url");
        out.push_back(std::move(row));
    }
    return out;
}

AnswerRecords::List<ShopItemData> AnswerRecords::products(const eng::Json& list,
                                                          std::string_view vipProductID) {
    List<ShopItemData> out;
    for (const eng::Json& entry : list.items()) {
        auto product = std::make_shared<ShopItemData>();
        product->type = 0;
        product->productID = text(entry, "google_id");
        product->purchaseID = text(entry, "id");
        product->productName = text(entry, "name");
        product->icon = integer(entry, "icon");
        product->priceText = text(entry, "price");
        product->isCurrencyPurchase = true;
        product->isVIP = product->productID == vipProductID;
        // The VIP product goes to the front and the rest keep the server's order: A, VIP, B
        // becomes VIP, A, B. Should several match, the last one in the answer ends up first.
        if (product->isVIP)
            out.insert(out.begin(), std::move(product));
        else
            out.push_back(std::move(product));
    }
    numberByPosition(out);
    return out;
}

AnswerRecords::List<ShopItemData> AnswerRecords::packs(const eng::Json& list, int type) {
    List<ShopItemData> out;
    for (const eng::Json& entry : list.items()) {
        auto pack = std::make_shared<ShopItemData>();
        pack->type = type;
        pack->productName = text(entry, "name");
        pack->priceText = text(entry, "diamond");
        pack->purchaseID = text(entry, "id");
        pack->isCurrencyPurchase = false;
        pack->isVIP = false;
        // Taken before the push, so the first pack gets icon 0. Nothing is reordered here, so icon
        // and dataIndex come out equal.
        pack->icon = static_cast<int>(out.size());
        out.push_back(std::move(pack));
    }
    numberByPosition(out);
    return out;
}

AnswerRecords::List<ProgressItemData> AnswerRecords::missions(const eng::Json& list) {
    List<ProgressItemData> out;
    for (const eng::Json& entry : list.items()) {
        auto mission = std::make_shared<ProgressItemData>();
        mission->id = integer(entry, "mission_id");
        mission->type = missionType(mission->id);
        mission->title = MISSION_TITLES[static_cast<size_t>(mission->type)];
        // Amount and rewards are lists because achievements keep one value per tier in the same
        // record; a mission has a single one.
        mission->amount = {integer(entry, "value")};
        mission->rewardDimond = {bonus(entry, "diamond")};
        mission->rewardCoin = {bonus(entry, "coin")};
        // Capped at the target, so 7 of 5 shows as 5. It reads amount[0], which must therefore be
        // filled first.
        mission->progress = std::min(integer(entry, "current"), mission->amount[0]);
        out.push_back(std::move(mission));
    }
    numberByPosition(out);
    return out;
}

AnswerRecords::List<ProgressItemData> AnswerRecords::achievements(const eng::Json& info,
                                                                  const eng::Json& progress) {
    // Holds pointers into the members of progress rather than copies, so progress must stay
    // unchanged until the loop below is done.
    std::vector<std::pair<int, const eng::Json::Member*>> byId;
    for (const eng::Json::Member& m : progress.members()) {
        int id = 0;
        const auto [end, ec] = std::from_chars(m.first.data(), m.first.data() + m.first.size(), id);
        // The whole key has to be a number: for "12a" the parse succeeds but stops at the "a", and
        // the second test rejects it. A bad key costs that one achievement, not the list.
        if (ec != std::errc() || end != m.first.data() + m.first.size()) {
            eng::Log::write("Networking: achievement id is not a number: " + m.first);
            continue;
        }
        byId.emplace_back(id, &m);
    }
    // Sorted as numbers, since as text "10" would come before "9". Keys with an equal value, such
    // as "1" and "01", keep their order.
    std::stable_sort(byId.begin(), byId.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    List<ProgressItemData> out;
    for (const auto& [id, m] : byId) {
        auto achievement = std::make_shared<ProgressItemData>();
        achievement->id = id;
        achievement->type = achieveType(id);
        const char* suffix = ACHIEVE_SUFFIXES[static_cast<size_t>(achievement->type)];
        achievement->name = std::string(ACHIEVE_NAME_PREFIX) + suffix;
        achievement->title = std::string(ACHIEVE_INFO_PREFIX) + suffix;
        achievement->star = integer(m->second, "star");
        achievement->progress = integer(m->second, "value");
        // Looked up by the key's own text, not by the parsed id, so both objects must spell it
        // alike. Without a match the tier lists stay empty and the achievement is still listed.
        if (const eng::Json* tiers = info.find(m->first))
            for (int k = 1;; ++k) {
                const eng::Json* tier = tiers->find(std::to_string(k));
                // Tiers are numbered from 1 without gaps, and the first missing number ends them:
                // with "1", "2" and "4" two tiers are read. The three lists grow together, so one
                // index fits them all.
                if (!tier) break;
                achievement->amount.push_back(integer(*tier, "value"));
                achievement->rewardDimond.push_back(bonus(*tier, "diamond"));
                achievement->rewardCoin.push_back(bonus(*tier, "coin"));
            }
        // The 500 and 1000 stage achievements show only once the one before is on its way.
        if (achievement->type == 1 && achievement->progress < 100) continue;
        if (achievement->type == 2 && achievement->progress < 500) continue;
        out.push_back(std::move(achievement));
    }
    // Numbered after the hidden ones were dropped, so the indexes run on without gaps.
    numberByPosition(out);
    return out;
}
