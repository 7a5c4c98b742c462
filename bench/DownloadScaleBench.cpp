// The downloader's scaling: a 512 x 512 picture to the 128 x 128 avatar size, on 1 core, 2 cores and
// every core. The frame that finishes a download waits for it. The speed-up counter compares each
// run with the one-core run.
#include "bench/support/Budget.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "sdk/TamberlynDownload.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

double oneCoreNs = 0;

eng::Texture* picture(eng::Engine& engine) {
    constexpr int size = 512;
    eng::Texture* t = eng::Texture::create(engine, size, size, eng::Texture::Format::RGB24);
    std::vector<eng::Color> pixels;
    pixels.reserve(size * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels.push_back({float(x % 256) / 255, float(y % 256) / 255, 0.5f, 1});
    t->setPixels(pixels);
    return t;
}

void BM_Scale512To128(benchmark::State& state) {
    const int cores = int(state.range(0));
    eng::Engine engine;
    engine.platform().processorCount = cores;
    eng::Texture* source = picture(engine);
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        eng::Texture* scaled = TamberlynDownload::ThreadedScale(source, 128, 128, true);
        benchmark::DoNotOptimize(scaled);
        engine.destroyAsset(scaled);
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - begin;
    const double ns = spent.count() / double(state.iterations());
    if (cores == 1)
        oneCoreNs = ns;
    else if (oneCoreNs > 0)
        state.counters["speed-up"] = oneCoreNs / ns;
    const std::string on = cores == 1 ? "1 core" : std::to_string(cores) + " cores";
    // Every core at least twice as fast as one; two never slower than one.
    const double limit = cores == 1 || cores == 2 ? 300'000 : 150'000;
    quiz::bench::timeBudget(state, "ns per 512 x 512 to 128 x 128 scaling on " + on, limit);
}
BENCHMARK(BM_Scale512To128)
    ->ArgName("cores")
    ->Arg(1)
    ->Arg(2)
    ->Arg(int(std::max(2u, std::thread::hardware_concurrency())))
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
