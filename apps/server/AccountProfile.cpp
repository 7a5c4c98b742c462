/*
 * Turns JSON values into account fields and a Setup, the part that belongs to the game state
 * rather than the account. apply() runs check() over every key, then set() on copies, then
 * derive(), and commits the copies only at the end. load() puts each named profile through the
 * same apply(), so a faulty one is found at loading. setUp() is a separate step, for when a
 * context with the account's state and the time exists.
 */
#include "apps/server/AccountProfile.h"

#include "apps/server/ActionContext.h"
#include "apps/server/GameCalendar.h"
#include "apps/server/JsonFile.h"
#include "apps/server/MailActions.h"
#include "apps/server/UserActions.h"
#include "core/GameRules.h"

#include <limits>
#include <utility>

namespace quiz::server {
namespace {

constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// The integer values and their accepted range.
const std::map<std::string, std::pair<int64_t, int64_t>>& intRanges() {
    // set() casts most of these to int without looking again, so an upper bound here must fit the
    // field it ends in.
    static const std::map<std::string, std::pair<int64_t, int64_t>> ranges = {
        {"level", {1, 1000}},
        {"exp", {0, kIntMax}},
        {"coin", {0, kIntMax}},
        {"diamond", {0, kIntMax}},
        {"heart", {0, 10000}},
        {"magic_tree_base", {1, GameRules::SYLA_RANK_COUNT}},
        {"magic_tree_level", {1, GameRules::SYLA_LEVEL_CAP}},
        {"magic_tree_exp", {0, kIntMax}},
        {"magic_tree_gauge", {0, kIntMax}},
        {"gift_box_ready_in", {0, 30 * GameCalendar::DAY}},
        {"magic_tree_reward_in", {0, 30 * GameCalendar::DAY}},
        {"stages_cleared", {0, 1000}},
    };
    return ranges;
}

bool isBoolKey(const std::string& key) {
    return key == "has_ad" || key == "welcome_mail" || key == "signed_today";
}

// The least experience of a heroine rank and level.
int64_t heroineStart(int rank, int level) {
    // A level starts where the one before it ends. The first level of a higher rank starts at the
    // value of the previous rank's last level but one: if that rank's maximum were 10, level 9 is
    // read.
    if (level > 1) return GameRules::GetSylaExp(rank, level - 1);
    if (rank > 1) return GameRules::GetSylaExp(rank - 1, GameRules::GetSylaMaxLevel(rank - 1) - 1);
    return 0;
}

} // namespace

std::optional<AccountProfile> AccountProfile::load(const std::string& path, int heartMax,
                                                   std::string& error) {
    auto doc = JsonFile::readObject(path, error);
    if (!doc) return std::nullopt;
    AccountProfile profiles;
    for (const auto& [name, values] : doc->members()) {
        eng::Json preset = values;
        // Only an object gets the default hearts; anything else goes on unchanged, so that apply()
        // rejects it with its own message. The default is range-checked like a written value.
        if (preset.isObject() && !preset.contains("heart")) preset.set("heart", heartMax);
        // The probe is thrown away after the check. It is new for each profile, so no values carry
        // over from the one before.
        Account probe;
        Setup setup;
        if (!apply(preset, probe, setup, error)) {
            error = path + ": profile \"" + name + "\": " + error;
            return std::nullopt;
        }
        profiles.presets_[name] = std::move(preset);
    }
    if (!profiles.presets_.count("new")) {
        error = path + ": the profile \"new\" is missing";
        return std::nullopt;
    }
    return profiles;
}

std::optional<eng::Json> AccountProfile::preset(std::string_view name) const {
    auto it = presets_.find(name);
    if (it == presets_.end()) return std::nullopt;
    return it->second;
}

bool AccountProfile::check(const std::string& key, const eng::Json& value, std::string& error) {
    if (auto range = intRanges().find(key); range != intRanges().end()) {
        // The range is compared only for integer values; a number of another kind is refused, not
        // rounded.
        bool whole = value.isInt() || value.isLong();
        if (whole && value.asLong() >= range->second.first && value.asLong() <= range->second.second)
            return true;
        error = "\"" + key + "\" must be an integer within " + std::to_string(range->second.first) + " .. " +
                std::to_string(range->second.second);
        return false;
    }
    if (isBoolKey(key)) {
        if (value.isBool()) return true;
        error = "\"" + key + "\" must be a boolean";
        return false;
    }
    if (key == "name" || key == "display_avatar_type") {
        if (value.isString() && (key != "name" || UserActions::acceptableName(value.asString()))) return true;
        error = "\"" + key + "\" must be a string" + (key == "name" ? " that is a valid name" : "");
        return false;
    }
    error = "unknown profile key \"" + key + "\"";
    return false;
}

// Expects values that check() has passed: a key matching no branch is dropped without an error. A
// key added to check() therefore needs its place here too.
void AccountProfile::set(const std::string& key, const eng::Json& value, Account& a, Setup& s) {
    static const std::map<std::string, int Account::*> ints = {
        {"level", &Account::level},
        {"exp", &Account::exp},
        {"coin", &Account::coin},
        {"diamond", &Account::diamond},
        {"heart", &Account::heart},
        {"magic_tree_base", &Account::magicTreeBase},
        {"magic_tree_level", &Account::magicTreeLevel},
        {"magic_tree_exp", &Account::magicTreeExp},
    };
    int64_t n = value.asLong();
    if (auto it = ints.find(key); it != ints.end())
        a.*(it->second) = static_cast<int>(n);
    else if (key == "magic_tree_gauge")
        s.gauge = static_cast<int>(n);
    else if (key == "gift_box_ready_in")
        s.giftReadyIn = n;
    else if (key == "magic_tree_reward_in")
        s.rewardReadyIn = n;
    else if (key == "stages_cleared")
        s.stagesCleared = static_cast<int>(n);
    else if (key == "has_ad")
        a.hasAd = value.asBool();
    else if (key == "welcome_mail")
        s.welcomeMail = value.asBool();
    else if (key == "signed_today")
        s.signedToday = value.asBool();
    else if (key == "name")
        a.name = value.asString();
    else if (key == "display_avatar_type")
        a.displayAvatarType = value.asString();
}

bool AccountProfile::derive(const eng::Json& values, Account& a, std::string& error) {
    // Experience decides the level. A level given beside it must be the one it leads to; without
    // one, the account's old level is simply replaced.
    if (values.contains("exp")) {
        int given = a.level;
        a.levelFromExp();
        if (values.contains("level") && given != a.level) {
            error =
                "\"level\" " + std::to_string(given) + " does not go with \"exp\" " + std::to_string(a.exp);
            return false;
        }
    } else if (values.contains("level")) {
        // A level alone gets its lowest experience: level 12 gives GetMaxExp(11), the value at
        // which level 11 ends.
        a.exp = Account::clampToInt(GameRules::GetMaxExp(a.level - 1));
    }
    // Heroine experience takes precedence here: a rank or level in the same profile is replaced,
    // not compared.
    if (values.contains("magic_tree_exp")) {
        a.heroineFromExp();
        return true;
    }
    if (!values.contains("magic_tree_base") && !values.contains("magic_tree_level")) return true;
    // When only one of rank and level is given, the other keeps the account's present value.
    int rank = a.magicTreeBase;
    int level = a.magicTreeLevel;
    a.magicTreeExp = Account::clampToInt(heroineStart(rank, level));
    a.heroineFromExp();
    // Converting the experience back shows whether the pair exists. A level past the end of its
    // rank comes back as a different rank or level and is refused.
    if (a.magicTreeBase != rank || a.magicTreeLevel != level) {
        error = "the heroine has no level " + std::to_string(level) + " in rank " + std::to_string(rank);
        return false;
    }
    return true;
}

bool AccountProfile::apply(const eng::Json& values, Account& account, Setup& setup, std::string& error) {
    if (!values.isObject()) {
        error = "a profile is a JSON object";
        return false;
    }
    for (const auto& [key, value] : values.members())
        if (!check(key, value, error)) return false;
    // set() and derive() work on copies because derive() can still fail after the fields are
    // written; the caller's objects must then be unchanged.
    Account a = account;
    Setup s = setup;
    for (const auto& [key, value] : values.members()) set(key, value, a, s);
    if (!derive(values, a, error)) return false;
    // A changed heart count restarts the recovery timer from now.
    if (values.contains("heart")) a.heartAt = 0;
    account = a;
    setup = s;
    return true;
}

// An optional that is not set leaves its part of the state alone. The ready times are given as
// seconds from now and stored as absolute seconds, so 0 means ready at ctx.now.
void AccountProfile::setUp(ActionContext& ctx, const Setup& setup) {
    PlayerState& state = ctx.state();
    if (setup.gauge) state.gauge = *setup.gauge;
    if (setup.giftReadyIn) state.giftAt = ctx.now + *setup.giftReadyIn;
    if (setup.rewardReadyIn) state.heroineRewardAt = ctx.now + *setup.rewardReadyIn;
    if (setup.signedToday) {
        // The days are bits counted from weekday 1: for weekday 3 the mask is 1 << 2 = 4, and
        // clearing it leaves the other days as they were.
        int today = GameCalendar::weekday(ctx.now);
        if (*setup.signedToday)
            state.markSigned(today);
        else
            state.signedDays &= ~(1 << (today - 1));
    }
    if (setup.stagesCleared) {
        // Starts after the number of stages already recorded: with 4 recorded and 7 asked for, it
        // adds 5, 6 and 7. Asking for fewer than are recorded adds nothing and removes nothing.
        for (int stage = static_cast<int>(ctx.tables.players.stages(ctx.account->uid).size()) + 1;
             stage <= *setup.stagesCleared; ++stage)
            ctx.tables.players.recordStage(state, stage, {3, 1000});
    }
    if (setup.welcomeMail) MailActions::sendWelcome(ctx);
}

} // namespace quiz::server
