// "mission_info" (today's missions, their progress and the time to the next day) and "achievement_info"
// (the tiers of the 19 achievements and how far the account is).
#pragma once

#include "apps/server/ActionRouter.h"

namespace quiz::server {

class MissionActions {
public:
    static void install(ActionRouter& router);

    static Reply missions(ActionContext& ctx);
    static Reply achievements(ActionContext& ctx);
};

} // namespace quiz::server
