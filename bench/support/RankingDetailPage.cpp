/*
 * Opens the ranking menu through its bar button, places made-up entries in GameSystem and tells
 * the menu that they are ready. The menu must have reached its rank state before the message is
 * sent, and a wait that runs out gives an empty page. The engine moves into the page, while menu
 * and scroll stay borrowed pointers.
 */
#include "bench/support/RankingDetailPage.h"

#include "bench/support/HubAtRest.h"
#include "core/GameSystem.h"
#include "core/RankingDetailItemData.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScrollView.h"
#include "menus/GameMenu.h"
#include "menus/MenuCommunity.h"
#include "toolkit/WidgetScrollView.h"

#include <string>
#include <vector>

namespace quiz::bench {

namespace {

GameSystem::Records<RankingDetailItemData> entriesWithPictures(eng::Engine& engine, int n) {
    std::vector<std::shared_ptr<RankingDetailItemData>> list;
    for (int i = 0; i < n; ++i) {
        auto entry = std::make_shared<RankingDetailItemData>();
        entry->uid = "u-" + std::to_string(i + 100);
        entry->name = "Player " + std::to_string(i);
        // Scores fall as the places go down, so the list is already in order: entry 0 has 100000
        // at place 1, entry 9 has 99991 at place 10.
        entry->score = std::to_string(100000 - i);
        entry->ranking = i + 1;
        entry->iconType = 1;
        entry->imageURL = "http://127.0.0.1:8099/avatar/" + std::to_string(i) + ".png";
        // The texture is created on the hub's engine, which is why the entries are built after the
        // hub is open.
        entry->image = eng::Texture::create(engine, 8, 8);
        list.push_back(std::move(entry));
    }
    return list;
}

} // namespace

RankingDetailPage RankingDetailPage::open(int entries) {
    HubAtRest hub = HubAtRest::open();
    if (!hub.engine) return {};
    GameMenu* menu = GameMenu::Instance();
    auto* community = dynamic_cast<MenuCommunity*>(menu->menuCommunity.get());
    if (!community) return {};
    menu->onMenuButtonClicked(menu->btnMenuCommunityObj.get());
    if (!hub.stepUntil([community] { return community->state() == MenuCommunity::STATE_RANK; })) return {};
    GameSystem::Sys()->rankingDatas = entriesWithPictures(*hub.engine, entries);
    community->object().sendMessage("onRankingDetailReadyIn"); // as a query answered with these entries
    if (!hub.stepUntil([community] { return community->state() == MenuCommunity::STATE_RANK_DETAIL; })) return {};
    hub.engine->runFor(1);
    RankingDetailPage page;
    page.engine = std::move(hub.engine);
    page.menu = community;
    page.scroll = community->rankingDetailScrollView->scrollView.get();
    return page;
}

} // namespace quiz::bench
