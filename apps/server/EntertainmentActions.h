// The gift box, the lucky wheel and the magic pool. Draws use the server's one generator, so a fixed
// seed gives the same gifts and slots in the same order.
#pragma once

#include "apps/server/ActionRouter.h"

namespace quiz::server {

class EntertainmentActions {
public:
    static void install(ActionRouter& router);

    static Reply giftInfo(ActionContext& ctx);
    // Refuses below the content's level ("_1") or before the cool-down is over ("_2").
    static Reply giftOpen(ActionContext& ctx);
    static Reply wheelInfo(ActionContext& ctx);
    // Needs the current wheel id ("_1"), the content's level ("_2") and the cost in diamonds ("_3").
    static Reply wheelDraw(ActionContext& ctx);
    static Reply poolInfo(ActionContext& ctx);
    // Needs the content's level ("_1") and the cost ("_2").
    static Reply poolDeal(ActionContext& ctx);

private:
    // Index of the drawn entry, by the entries' weights.
    static size_t draw(ActionContext& ctx, const std::vector<GameContent::Draw>& draws);
};

} // namespace quiz::server
