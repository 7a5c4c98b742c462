#include "apps/server/AccountProfile.h"

#include "apps/server/UserActions.h"

#include <limits>
#include <map>
#include <utility>

namespace quiz::server {
namespace {

constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// The integer values and their accepted range.
const std::map<std::string, std::pair<int64_t, int64_t>>& intRanges() {
    static const std::map<std::string, std::pair<int64_t, int64_t>> ranges = {
        {"level", {1, 1000}},        {"exp", {0, kIntMax}},          {"coin", {0, kIntMax}},
        {"diamond", {0, kIntMax}},   {"heart", {0, 10000}},          {"unread_mail", {0, 10000}},
        {"magic_tree_base", {1, 5}}, {"magic_tree_level", {1, 100}}, {"magic_tree_exp", {0, kIntMax}},
    };
    return ranges;
}

} // namespace

std::optional<eng::Json> AccountProfile::preset(std::string_view name, int heartMax) {
    eng::Json p = eng::Json::object();
    if (name == "new") {
        p.set("level", 1);
        p.set("exp", 0);
        p.set("coin", 0);
        p.set("diamond", 0);
    } else if (name == "rich") {
        p.set("level", 12);
        p.set("coin", 100000);
        p.set("diamond", 500);
        p.set("magic_tree_level", 5);
    } else {
        return std::nullopt;
    }
    p.set("heart", heartMax);
    return p;
}

bool AccountProfile::check(const std::string& key, const eng::Json& value, std::string& error) {
    if (auto range = intRanges().find(key); range != intRanges().end()) {
        bool whole = value.isInt() || value.isLong();
        if (whole && value.asLong() >= range->second.first && value.asLong() <= range->second.second)
            return true;
        error = "\"" + key + "\" must be an integer within " + std::to_string(range->second.first) + " .. " +
                std::to_string(range->second.second);
        return false;
    }
    if (key == "has_ad") {
        if (value.isBool()) return true;
        error = "\"has_ad\" must be a boolean";
        return false;
    }
    if (key == "name" || key == "display_avatar_type" || key == "discount") {
        if (value.isString() && (key != "name" || UserActions::acceptableName(value.asString()))) return true;
        error = "\"" + key + "\" must be a string" + (key == "name" ? " that is a valid name" : "");
        return false;
    }
    error = "unknown profile key \"" + key + "\"";
    return false;
}

void AccountProfile::set(const std::string& key, const eng::Json& value, Account& a) {
    static const std::map<std::string, int Account::*> ints = {
        {"level", &Account::level},
        {"exp", &Account::exp},
        {"coin", &Account::coin},
        {"diamond", &Account::diamond},
        {"heart", &Account::heart},
        {"unread_mail", &Account::unreadMail},
        {"magic_tree_base", &Account::magicTreeBase},
        {"magic_tree_level", &Account::magicTreeLevel},
        {"magic_tree_exp", &Account::magicTreeExp},
    };
    if (auto it = ints.find(key); it != ints.end())
        a.*(it->second) = static_cast<int>(value.asLong());
    else if (key == "has_ad")
        a.hasAd = value.asBool();
    else if (key == "name")
        a.name = value.asString();
    else if (key == "display_avatar_type")
        a.displayAvatarType = value.asString();
    else if (key == "discount")
        a.discount = value.asString();
}

bool AccountProfile::apply(const eng::Json& values, Account& account, std::string& error) {
    if (!values.isObject()) {
        error = "a profile is a JSON object";
        return false;
    }
    for (const auto& [key, value] : values.members())
        if (!check(key, value, error)) return false;
    for (const auto& [key, value] : values.members()) set(key, value, account);
    // A changed heart count restarts the recovery timer from now.
    if (values.contains("heart")) account.heartAt = 0;
    return true;
}

} // namespace quiz::server
