// The ranking menu's detail page in the real hub: one frame of the list scrolling steadily, against the
// number of entries (set directly, each holding its avatar): the rows are as many as cover the list, so
// the frame's cost must not grow with the entries. And the heap allocations of a frame, at rest (the
// list's panel is refreshed every frame) and while scrolling.
#include "bench/support/Budget.h"
#include "bench/support/ScriptedLogin.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Texture.h"
#include "engine/ui/Builder.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/GuidesInfo.h"
#include "menus/GameMenu.h"
#include "menus/MenuCommunity.h"
#include "menus/StructRankingDetailItem.h"
#include "toolkit/WidgetScrollView.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr float kDt = 1.0f / 60;
constexpr float kRowPitch = 142; // an entry row and the space below it

// `n` entries with network avatars, each holding a small picture of its own.
GameSystem::Records<RankingDetailItemData> entries(eng::Engine& engine, int n) {
    std::vector<std::shared_ptr<RankingDetailItemData>> list;
    for (int i = 0; i < n; ++i) {
        auto entry = std::make_shared<RankingDetailItemData>();
        entry->uid = "u-" + std::to_string(i + 100);
        entry->name = "Player " + std::to_string(i);
        entry->score = std::to_string(100000 - i);
        entry->ranking = i + 1;
        entry->iconType = 1;
        entry->imageURL = "http://127.0.0.1:8099/avatar/" + std::to_string(i) + ".png";
        entry->image = eng::Texture::create(engine, 8, 8);
        list.push_back(std::move(entry));
    }
    return list;
}

struct DetailPage {
    std::unique_ptr<eng::Engine> engine;
    MenuCommunity* menu = nullptr;
    ui::ScrollView* scroll = nullptr;
};

// Logged in, the ranking menu opened from the bar and its detail page in with `n` entries; no engine
// when it did not get there.
DetailPage detailPage(int n) {
    DetailPage page;
    eng::EngineConfig config;
    config.transport = quiz::bench::scriptedLogin(R"({"uid":"u-1","name":"Mika","level":3,"coin":120})");
    page.engine = std::make_unique<eng::Engine>(config);
    eng::Engine& engine = *page.engine;
    for (int type = 0; type < GuidesInfo::GUIDE_COUNT; ++type)
        engine.prefs().setInt(GuidesInfo::RecordKey(static_cast<GuidesInfo::GuidesType>(type)), 1);
    ui::Builder::root(engine);
    Networking::Login(nullptr, "");
    if (!engine.runUntil([] { return Networking::IsLogin(); }, 600, 30, kDt)) return {};
    engine.loadScene(CONST::SCENE_MENU);
    engine.runFor(3);
    GameMenu* hub = GameMenu::Instance();
    page.menu = hub ? dynamic_cast<MenuCommunity*>(hub->menuCommunity.get()) : nullptr;
    if (!page.menu) return {};
    hub->onMenuButtonClicked(hub->btnMenuCommunityObj.get());
    MenuCommunity* menu = page.menu;
    if (!engine.runUntil([menu] { return menu->state() == MenuCommunity::STATE_RANK; }, 600, 30, kDt))
        return {};
    GameSystem::Sys()->rankingDatas = entries(engine, n);
    menu->object().sendMessage("onRankingDetailReadyIn"); // as a query answered with these entries
    if (!engine.runUntil([menu] { return menu->state() == MenuCommunity::STATE_RANK_DETAIL; }, 600, 30, kDt))
        return {};
    engine.runFor(1);
    page.scroll = menu->rankingDetailScrollView->scrollView.get();
    return page;
}

// The detail list moved 30 units a frame back and forth over 480 units around the middle of its
// content (a row recycled every few frames).
void BM_RankingDetailScrollingFrame(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    DetailPage page = detailPage(n);
    if (!page.engine || !page.scroll) {
        state.SkipWithError("the detail page did not come in");
        return;
    }
    const float content = kRowPitch * static_cast<float>(n);
    page.scroll->moveContent({0, std::max(0.0f, content / 2 - 350)});
    page.engine->step(kDt);
    constexpr float kSpeed = 30, kSwing = 240;
    float offset = 0, direction = 1;
    const auto frame = [&] {
        if (std::abs(offset + direction * kSpeed) > kSwing) direction = -direction;
        offset += direction * kSpeed;
        page.scroll->moveContent({0, direction * kSpeed});
        page.engine->step(kDt);
    };
    for (int i = 0; i < 64; ++i) frame(); // a full swing: every row has been rebound
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) frame();
    state.SetComplexityN(n);
    quiz::bench::timeBudget(state, "ns per frame of the scrolling ranking list", 50'000);
    quiz::bench::allocReport(state, "heap allocations per frame of the scrolling ranking list", 0, allocs);
    int furthest = -1;
    for (WidgetScrollView::ScrollItem* row : page.menu->rankingDetailScrollView->getVisualItems())
        if (const auto* entry = dynamic_cast<StructRankingDetailItem*>(row))
            furthest = std::max(furthest, entry->index());
    if (n > 20 && furthest < n / 2 - 10) state.SkipWithError("the list did not recycle");
}
BENCHMARK(BM_RankingDetailScrollingFrame)->Arg(10)->Arg(100)->Arg(10'000)->Complexity(benchmark::o1);

void BM_RankingDetailFrameAtRest(benchmark::State& state) {
    DetailPage page = detailPage(100);
    if (!page.engine) {
        state.SkipWithError("the detail page did not come in");
        return;
    }
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) page.engine->step(kDt);
    quiz::bench::timeBudget(state, "ns per frame of the ranking list at rest", 50'000);
    quiz::bench::allocReport(state, "heap allocations per frame of the ranking list at rest", 0, allocs);
}
BENCHMARK(BM_RankingDetailFrameAtRest);

} // namespace
