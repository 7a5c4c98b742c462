// One frame of a recycled list that scrolls steadily, against the number of records: the rows are
// as many as cover the visible band, so the frame's cost must not grow with the records, and a
// steady frame must not allocate. Then the same list on a screen of 300 widgets.
#include "bench/support/Budget.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Builder.h"
#include "toolkit/WidgetScrollView.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <functional>

namespace {

constexpr float kDt = 1.0f / 60;

struct Entry : GMenuList::IDataItem {
    explicit Entry(int i) : index(i) {}
    int index;
};

class BenchRow : public WidgetScrollView::ScrollItem {
    ENG_COMPONENT(BenchRow, WidgetScrollView::ScrollItem)
public:
    eng::Rect getItemRange() override { return colliderRange(object().getComponent<eng::BoxCollider>()); }
    void setItemPosition(float x, float y) override { setWorldCentre(x, y); }
    void setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) override { shown = data; }
    std::shared_ptr<GMenuList::IDataItem> shown;
};

// A 600 x 400 list of rows 80 high with a gap of 10, as the menus have, under `parent`, built inside
// the caller's batch.
struct List {
    ui::ScrollView* scroll = nullptr;
    WidgetScrollView* view = nullptr;
};

List buildList(eng::Engine& engine, eng::Object* parent) {
    ui::ScrollView* scroll = ui::Builder::scrollView(parent, "List", {0, 0, 600, 400});
    eng::Object* marker = engine.createObject("Start", &scroll->object());
    marker->transform().setLocalPosition({0, 160, 0});
    ui::Widget* rowWidget = ui::Builder::widget(&scroll->object(), "Row", {0, 0}, {600, 80});
    ui::Builder::collider(*rowWidget);
    auto* view = scroll->object().addComponent<WidgetScrollView>();
    view->prototypeItem = rowWidget->object().addComponent<BenchRow>();
    view->scrollView = scroll;
    view->startPositionObj = marker;
    view->itemSpace = 10;
    return {scroll, view};
}

// Fills the list with records, puts it in the middle of its content, and gives the frame that moves
// it 30 units back and forth over 480 units (a row recycled every 3 frames), after a full swing.
std::function<void()> startScrolling(eng::Engine& engine, const List& list, int records) {
    GMenuList::DataList data;
    for (int i = 0; i < records; ++i) data.push_back(std::make_shared<Entry>(i));
    list.view->setItemData(std::move(data), false);
    const float content = 90.0f * static_cast<float>(records) - 10;
    const float middle = content > 400 ? (content - 400) / 2 : 0;
    list.scroll->moveContent({0, middle});
    engine.step(kDt);

    constexpr float kSpeed = 30, kSwing = 240;
    auto frame = [&engine, scroll = list.scroll, offset = 0.0f, direction = 1.0f]() mutable {
        if (std::abs(offset + direction * kSpeed) > kSwing) direction = -direction;
        offset += direction * kSpeed;
        scroll->moveContent({0, direction * kSpeed});
        engine.step(kDt);
    };
    for (int i = 0; i < 64; ++i) frame(); // a full swing: every row has been recycled
    return frame;
}

void BM_ScrollingListFrame(benchmark::State& state) {
    const auto records = static_cast<int>(state.range(0));
    eng::Engine engine;
    engine.beginBatch();
    ui::UIRoot* root = ui::Builder::root(engine);
    const List list = buildList(engine, &root->object());
    engine.endBatch();
    engine.step(kDt);
    WidgetScrollView* view = list.view;
    const float middle = std::max(0.0f, (90.0f * static_cast<float>(records) - 10 - 400) / 2);
    const std::function<void()> frame = startScrolling(engine, list, records);

    quiz::bench::AllocCounter allocs;
    for (auto _ : state) frame();
    state.SetComplexityN(records);
    quiz::bench::timeBudget(state, "ns per frame of a scrolling list", 50'000);
    quiz::bench::allocBudget(state, "heap allocations per frame", 0, allocs);
    // The rows must be showing the middle of the content, not still the first records.
    int furthest = -1;
    for (WidgetScrollView::ScrollItem* row : view->getVisualItems())
        if (const auto* entry = static_cast<const Entry*>(static_cast<BenchRow*>(row)->shown.get()))
            furthest = std::max(furthest, entry->index);
    if (furthest < static_cast<int>(middle / 90)) state.SkipWithError("the list did not recycle");
}
BENCHMARK(BM_ScrollingListFrame)->Arg(10)->Arg(1000)->Arg(100000)->Complexity(benchmark::o1);

// A whole screen: 290 widgets around the list (145 buttons with a label each, in a grid above and
// below it) and the list of 10 records scrolling every frame.
void BM_ScreenOf300WidgetsWithScrollingList(benchmark::State& state) {
    eng::Engine engine;
    engine.beginBatch();
    ui::UIRoot* root = ui::Builder::root(engine);
    ui::Panel* panel = ui::Builder::panel(&root->object(), "Screen", 0);
    int widgets = 0;
    for (int i = 0; i < 145; ++i) {
        const float x = -315.0f + 70.0f * static_cast<float>(i % 10);
        const float y = (i < 70 ? 600.0f : -260.0f) - 50.0f * static_cast<float>((i % 70) / 10);
        ui::Button* b = ui::Builder::button(&panel->object(), "Btn", "btn", {x, y}, {64, 44}, 1);
        ui::Builder::label(&b->object(), "Text", {0, 0}, {60, 30}, {1, 1, 1, 1}, "Go", 20);
        widgets += 2;
    }
    const List list = buildList(engine, &root->object());
    engine.endBatch();
    engine.step(kDt);
    const std::function<void()> frame = startScrolling(engine, list, 10);
    widgets += static_cast<int>(list.view->getVisualItems().size());
    if (widgets < 295) state.SkipWithError("the screen has fewer widgets than meant");

    quiz::bench::AllocCounter allocs;
    for (auto _ : state) frame();
    quiz::bench::timeBudget(state, "ns per frame of a 300-widget screen with a scrolling list", 15'000);
    quiz::bench::allocBudget(state, "heap allocations per frame", 0, allocs);
}
BENCHMARK(BM_ScreenOf300WidgetsWithScrollingList);

} // namespace
