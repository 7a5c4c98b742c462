// The busiest frame of the game: one steady frame of each screen, headless on canned answers, reached
// through the screens' own benchmark fixtures (bench/support/), each screen's time and heap allocations
// per frame reported; then the frame of the busiest one is measured against its budget, by name.
#include "bench/support/Budget.h"
#include "bench/support/ColdStart.h"
#include "bench/support/FeverQuiz.h"
#include "bench/support/HubAtRest.h"
#include "bench/support/MailPage.h"
#include "bench/support/RankingDetailPage.h"
#include "bench/support/SpinningWheel.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Engine.h"
#include "menus/GameMenu.h"
#include "menus/MenuMission.h"
#include "menus/MenuShop.h"
#include "menus/MenuStage.h"
#include "menus/MenuWorld.h"
#include "menus/StructStageItem.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace {

using quiz::bench::HubAtRest;
using EnginePtr = std::unique_ptr<eng::Engine>;

constexpr float kDt = 1.0f / 60;
constexpr int kWarmFrames = 120;
constexpr int kBatches = 5;
constexpr int kBatchFrames = 120;

// Each screen's entrance done and its rows filled; a second more for the entry animations to settle.
EnginePtr settled(HubAtRest& hub) {
    hub.engine->runFor(1);
    return std::move(hub.engine);
}

EnginePtr titleAtRest() {
    quiz::bench::ColdStart start;
    if (start.run()) return nullptr;
    start.engine->runFor(1);
    return std::move(start.engine);
}

EnginePtr hubWithTheWorld() { return HubAtRest::open().engine; }

EnginePtr heroinePanel() { return HubAtRest::openWithTheHeroinePanel().engine; }

EnginePtr rankingDetail() { return quiz::bench::RankingDetailPage::open(100).engine; }

EnginePtr quizInFever() { return quiz::bench::FeverQuiz::open().engine; }

EnginePtr wheelSpinning() { return quiz::bench::SpinningWheel::open().engine; }

EnginePtr mailPage() {
    quiz::bench::MailPage page = quiz::bench::MailPage::open(50);
    if (page.engine) page.engine->runFor(1);
    return std::move(page.engine);
}

// Twelve stages played, the first parent's children listed.
EnginePtr stageChildren() {
    HubAtRest hub = HubAtRest::open();
    if (!hub.engine) return nullptr;
    std::string records;
    for (int i = 0; i < 12; ++i) records += std::string(i ? "," : "") + R"({"star":3,"score":100})";
    hub.answer(Networking::ACTION_STAGE_RECORD,
               R"({"stage_all_record":[)" + records + R"(],"magic_tree_uncollect_exp":0})");
    GameMenu* menu = GameMenu::Instance();
    MenuWorld* world = menu->menuWorld.get();
    auto* stage = dynamic_cast<MenuStage*>(menu->menuStage.get());
    if (!stage) return nullptr;
    world->onGameModeSelected(world->btnStageObj.get());
    if (!hub.stepUntil([&] { return stage->state() == MenuStage::STATE_PARENT_STAGE; })) return nullptr;
    if (stage->parentRows().empty()) return nullptr;
    stage->onParentStageButtonClicked(stage->parentRows().front()->btnObj.get());
    if (!hub.stepUntil([&] { return stage->state() == MenuStage::STATE_CHILD_STAGE; })) return nullptr;
    return settled(hub);
}

// Nineteen achievements, each on its way to its second tier.
std::string nineteenAchievements() {
    std::string info, progress;
    for (int id = 1; id <= 19; ++id) {
        const std::string key = "\"" + std::to_string(id) + "\"";
        const char* comma = id > 1 ? "," : "";
        info += comma + key + R"(:{"1":{"value":10,"bonus":{"coin":100}},"2":{"value":1000,"bonus":{"diamond":5}}})";
        progress += comma + key + R"(:{"star":1,"value":600})";
    }
    return R"({"info":{)" + info + R"(},"progress":{)" + progress + "}}";
}

// A sub menu opened from the hub's bar, then the page of one of its main entries; false when it did not
// get there.
template <class Menu>
bool openPage(HubAtRest& hub, Menu* menu, const eng::Ref<eng::Object>& barButton, int mainState,
              void (Menu::*pressEntry)(eng::Object*), int pageState, eng::Ref<eng::Object> Menu::*entry) {
    if (!menu) return false;
    GameMenu::Instance()->onMenuButtonClicked(barButton.get());
    if (!hub.stepUntil([&] { return menu->state() == mainState; })) return false;
    (menu->*pressEntry)((menu->*entry).get());
    return hub.stepUntil([&] { return menu->state() == pageState; });
}

EnginePtr missionAchievements() {
    HubAtRest hub = HubAtRest::open();
    if (!hub.engine) return nullptr;
    hub.answer(Networking::ACTION_ACHIEVE_INFO, nineteenAchievements());
    GameMenu* menu = GameMenu::Instance();
    if (!openPage(hub, dynamic_cast<MenuMission*>(menu->menuMission.get()), menu->btnMenuMissionObj,
                  MenuMission::STATE_MAIN, &MenuMission::onMainItemClicked, MenuMission::STATE_ACHIEVE,
                  &MenuMission::achieveItemObj))
        return nullptr;
    const auto& rows = GameSystem::Sys()->achieveDatas;
    if (!rows || rows->size() != 19) return nullptr;
    return settled(hub);
}

// The first purchase's discount banner over three products.
EnginePtr shopDiamonds() {
    HubAtRest hub = HubAtRest::open();
    if (!hub.engine) return nullptr;
    hub.answer(Networking::ACTION_PURCHASE_INFO, R"({"discount_type":"first_purchase","discount":20,"products":[
        {"google_id":"numarill.d100","id":"p1","name":"100 diamonds","icon":1,"price":"$1"},
        {"google_id":"numarill.d500","id":"p2","name":"500 diamonds","icon":2,"price":"$4"},
        {"google_id":"numarill.vip","id":"p9","name":"VIP","icon":0,"price":"$9"}]})");
    GameMenu* menu = GameMenu::Instance();
    auto* shop = dynamic_cast<MenuShop*>(menu->menuShop.get());
    if (!openPage(hub, shop, menu->btnMenuShopObj, MenuShop::STATE_MAIN, &MenuShop::onMainPageButtonClicked,
                  MenuShop::STATE_DIAMOND, &MenuShop::btnDiamondObj) ||
        !shop->discountObj || !shop->discountObj->activeInHierarchy())
        return nullptr;
    return settled(hub);
}

struct Screen {
    const char* id;
    std::function<EnginePtr()> open;
};

// In the order of the tour.
const Screen kScreens[] = {
    {"quiz-fever", quizInFever},
    {"hub", hubWithTheWorld},
    {"stage-children", stageChildren},
    {"mail-page", mailPage},
    {"ranking-detail", rankingDetail},
    {"missions-achievements", missionAchievements},
    {"heroine", heroinePanel},
    {"wheel-spinning", wheelSpinning},
    {"shop-diamonds", shopDiamonds},
    {"title", titleAtRest},
};

struct Measured {
    double nsPerFrame = 0;
    double allocationsPerFrame = 0;
};

// The least mean of a few batches, which other work on the machine can only make longer.
Measured measure(eng::Engine& engine) {
    for (int i = 0; i < kWarmFrames; ++i) engine.step(kDt);
    Measured best{1e300, 0};
    quiz::bench::AllocCounter allocs;
    for (int batch = 0; batch < kBatches; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kBatchFrames; ++i) engine.step(kDt);
        const auto spent = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start);
        best.nsPerFrame = std::min(best.nsPerFrame, spent.count() / kBatchFrames);
    }
    best.allocationsPerFrame = static_cast<double>(allocs.count()) / (kBatches * kBatchFrames);
    return best;
}

void BM_BusiestFrame(benchmark::State& state) {
    const Screen* busiest = nullptr;
    double busiestNs = -1;
    for (const Screen& screen : kScreens) {
        EnginePtr engine = screen.open();
        if (!engine) {
            state.SkipWithError((std::string("the screen ") + screen.id + " did not come to rest").c_str());
            return;
        }
        const Measured m = measure(*engine);
        state.counters[std::string(screen.id) + " us"] = m.nsPerFrame / 1000;
        quiz::bench::allocReport(state, std::string("heap allocations per frame, ") + screen.id, 0,
                                 m.allocationsPerFrame);
        if (m.nsPerFrame > busiestNs) {
            busiestNs = m.nsPerFrame;
            busiest = &screen;
        }
    }
    // Measured again on its own: one engine lives at a time.
    EnginePtr engine = busiest->open();
    if (!engine) {
        state.SkipWithError((std::string("the screen ") + busiest->id + " did not come to rest again").c_str());
        return;
    }
    for (int i = 0; i < kWarmFrames; ++i) engine->step(kDt);
    for (auto _ : state) engine->step(kDt);
    quiz::bench::timeBudget(state, std::string("ns per frame of the busiest screen, ") + busiest->id, 50'000);
}
// A fixed count, so that the screens are opened once.
BENCHMARK(BM_BusiestFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace
