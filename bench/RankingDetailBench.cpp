// The ranking menu's detail page in the real hub: one frame of the list scrolling steadily, against the
// number of entries (bench/support/RankingDetailPage.h): the rows are as many as cover the list, so
// the frame's cost must not grow with the entries. And the heap allocations of a frame, at rest (the
// list's panel is refreshed every frame) and while scrolling.
#include "bench/support/Budget.h"
#include "bench/support/RankingDetailPage.h"
#include "engine/core/Engine.h"
#include "engine/ui/ScrollView.h"
#include "menus/MenuCommunity.h"
#include "menus/StructRankingDetailItem.h"
#include "toolkit/WidgetScrollView.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

constexpr float kDt = 1.0f / 60;
constexpr float kRowPitch = 142; // an entry row and the space below it

using quiz::bench::RankingDetailPage;

// The detail list moved 30 units a frame back and forth over 480 units around the middle of its
// content (a row recycled every few frames).
void BM_RankingDetailScrollingFrame(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    RankingDetailPage page = RankingDetailPage::open(n);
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
    RankingDetailPage page = RankingDetailPage::open(100);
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
