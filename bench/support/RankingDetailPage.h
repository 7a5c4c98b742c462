// The ranking menu's detail page in the hub at rest (bench/support/HubAtRest.h): the menu opened from the
// bar and its detail page in with `n` entries set directly, each with a network avatar holding a small
// picture of its own, as a query answered with them would leave it; a second more for the rows to settle.
#pragma once

#include "engine/core/Engine.h"

#include <memory>

class MenuCommunity;
namespace ui {
class ScrollView;
}

namespace quiz::bench {

class RankingDetailPage {
public:
    // No engine when the page did not come in.
    static RankingDetailPage open(int entries);

    std::unique_ptr<eng::Engine> engine;
    MenuCommunity* menu = nullptr;
    ui::ScrollView* scroll = nullptr;
};

} // namespace quiz::bench
