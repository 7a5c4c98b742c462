// The weekly sign-in: "sign_info", "sign_sign" (today, once) and "sign_resign" (an earlier unsigned day
// of this week, for a re-sign and RESIGN_COST coins). A new week clears the marks and restores the
// re-signs.
#pragma once

#include "apps/server/ActionRouter.h"

namespace quiz::server {

class SignActions {
public:
    // The price the client checks before it offers a re-sign.
    static constexpr int RESIGN_COST = 5000;

    static void install(ActionRouter& router);

    static Reply info(ActionContext& ctx);
    static Reply sign(ActionContext& ctx);
    static Reply resign(ActionContext& ctx);

private:
    // Marks the day, credits its reward and counts a weekday or weekend sign-in.
    static void signDay(ActionContext& ctx, int day);
};

} // namespace quiz::server
