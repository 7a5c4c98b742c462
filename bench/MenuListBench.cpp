// One frame of a recycled list that scrolls steadily, against the number of records: the rows are
// as many as cover the visible band, so the frame's cost must not grow with the records, and a
// steady frame must not allocate.
#include "bench/support/Budget.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Builder.h"
#include "toolkit/WidgetScrollView.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>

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

// A 600 x 400 list of rows 80 high with a gap of 10, as the menus have, placed in the middle of its
// content and moved 30 units a frame back and forth over 480 units (a row recycled every 3 frames).
void BM_ScrollingListFrame(benchmark::State& state) {
    const auto records = static_cast<int>(state.range(0));
    eng::Engine engine;
    engine.beginBatch();
    ui::UIRoot* root = ui::Builder::root(engine);
    ui::ScrollView* scroll = ui::Builder::scrollView(&root->object(), "List", {0, 0, 600, 400});
    eng::Object* marker = engine.createObject("Start", &scroll->object());
    marker->transform().setLocalPosition({0, 160, 0});
    ui::Widget* rowWidget = ui::Builder::widget(&scroll->object(), "Row", {0, 0}, {600, 80});
    ui::Builder::collider(*rowWidget);
    auto* view = scroll->object().addComponent<WidgetScrollView>();
    view->prototypeItem = rowWidget->object().addComponent<BenchRow>();
    view->scrollView = scroll;
    view->startPositionObj = marker;
    view->itemSpace = 10;
    engine.endBatch();
    engine.step(kDt);

    GMenuList::DataList data;
    for (int i = 0; i < records; ++i) data.push_back(std::make_shared<Entry>(i));
    view->setItemData(std::move(data), false);
    const float content = 90.0f * static_cast<float>(records) - 10;
    const float middle = content > 400 ? (content - 400) / 2 : 0;
    scroll->moveContent({0, middle});
    engine.step(kDt);

    constexpr float kSpeed = 30, kSwing = 240;
    float offset = 0, direction = 1;
    const auto frame = [&] {
        if (std::abs(offset + direction * kSpeed) > kSwing) direction = -direction;
        offset += direction * kSpeed;
        scroll->moveContent({0, direction * kSpeed});
        engine.step(kDt);
    };
    for (int i = 0; i < 64; ++i) frame(); // a full swing: every row has been recycled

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

} // namespace
