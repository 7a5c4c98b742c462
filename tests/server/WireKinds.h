// The JSON kinds the client reads in every answer's "user_info" and "app_info".
#pragma once

#include "engine/json/Json.h"

#include <utility>
#include <vector>

namespace quiz::test {

// Two fixed tables pair a field's name with the JSON kind it must have, one table for each object.
// Each is built on its first call and kept until the program ends, so a returned reference stays
// good.
class WireKinds {
public:
    using Fields = std::vector<std::pair<const char*, eng::Json::Kind>>;

    static const Fields& userInfo() {
        using Kind = eng::Json::Kind;
        // The names are plain character pointers, so compare them by content: == on two of them
        // compares addresses.
        static const Fields fields = {
            {"uid", Kind::String},      {"name", Kind::String},       {"level", Kind::Int},
            {"exp", Kind::Int},         {"coin", Kind::Int},          {"diamond", Kind::Int},
            {"heart", Kind::Int},       {"next_heart", Kind::Int},    {"has_ad", Kind::Bool},
            {"unread_mail", Kind::Int}, {"network_id", Kind::String},
        };
        return fields;
    }
    static const Fields& appInfo() {
        using Kind = eng::Json::Kind;
        // The two remaining times differ in kind: the gift box's is Float, the magic tree's is
        // Int.
        static const Fields fields = {
            {"magic_tree_base", Kind::Int},
            {"magic_tree_level", Kind::Int},
            {"magic_tree_exp", Kind::Int},
            {"display_avatar_type", Kind::String},
            {"gift_box_remain_time", Kind::Float},
            {"magic_tree_remain_time", Kind::Int},
            {"today_can_sign", Kind::Bool},
            {"discount", Kind::String},
            {"stage_num", Kind::Int},
            {"day_dateline", Kind::Int},
        };
        return fields;
    }
};

} // namespace quiz::test
