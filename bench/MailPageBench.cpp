// The mail page of the entertainment menu (bench/support/MailPage.h): one frame while the list scrolls
// steadily, against the number of mails (the recycled rows keep it flat), and the heap allocations of a
// frame at rest and of one while scrolling (a row that is bound again sets its texts).
#include "bench/support/Budget.h"
#include "bench/support/MailPage.h"
#include "engine/ui/ScrollView.h"
#include "menus/MenuEntertainment.h"
#include "menus/StructMailItem.h"
#include "toolkit/WidgetScrollView.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using quiz::bench::MailPage;

constexpr float kDt = 1.0f / 60;
constexpr int kRowsOnScreen = 8; // and then some: the rows that show the first mails at the top

void BM_MailPageScrolling(benchmark::State& state) {
    MailPage page = MailPage::open(static_cast<int>(state.range(0)));
    if (!page.engine || !page.scroll) {
        state.SkipWithError("the mail page did not open");
        return;
    }
    // Up and down within the first mails, as a thumb goes: the same distance whatever the count.
    constexpr float kSpeed = 24, kSwing = 600;
    float offset = 0, direction = 1;
    const auto frame = [&] {
        if (std::abs(offset + direction * kSpeed) > kSwing) direction = -direction;
        offset += direction * kSpeed;
        page.scroll->moveContent({0, direction * kSpeed});
        page.engine->step(kDt);
    };
    for (int i = 0; i < 100; ++i) frame(); // a full swing: rows have been recycled both ways
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) frame();
    state.SetComplexityN(state.range(0));
    quiz::bench::timeBudget(state, "ns per frame of the scrolling mail page", 50'000);
    quiz::bench::allocReport(state, "heap allocations per frame of the scrolling mail page", 0, allocs);
    int furthest = -1;
    for (eng::Object* row : page.menu->mailScrollView->getVisualItemObjs())
        if (row->activeSelf()) furthest = std::max(furthest, row->getComponent<StructMailItem>()->dataIndex);
    if (furthest < kRowsOnScreen) state.SkipWithError("the list did not recycle");
}
BENCHMARK(BM_MailPageScrolling)->Arg(10)->Arg(1000)->Arg(10000)->Complexity(benchmark::o1);

void BM_MailPageAtRest(benchmark::State& state) {
    MailPage page = MailPage::open(1000);
    if (!page.engine) {
        state.SkipWithError("the mail page did not open");
        return;
    }
    page.engine->runFor(1);
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) page.engine->step(kDt);
    quiz::bench::timeBudget(state, "ns per frame of the mail page at rest", 50'000);
    quiz::bench::allocReport(state, "heap allocations per frame of the mail page at rest", 0, allocs);
}
BENCHMARK(BM_MailPageAtRest);

} // namespace
