#pragma once

#include <cstdint>

namespace quiz::bench {

// Counts heap allocations: the harness replaces the global operator new (every form), so a benchmark
// can state how many allocations its measured region makes. A counter sees the allocations of the
// thread that uses it, so a benchmark run on several threads counts each thread's own, and threads it
// did not start (audio, transfers) do not disturb it; malloc called directly (by C libraries) is not
// seen. Constructing and reading one is cheap and allocates nothing, so it can sit inside a loop.
class AllocCounter {
public:
    // While one lives, this thread's allocations count for no counter: the harness's own bookkeeping.
    class Uncounted {
    public:
        Uncounted() noexcept;
        ~Uncounted();
        Uncounted(const Uncounted&) = delete;
        Uncounted& operator=(const Uncounted&) = delete;
    };

    AllocCounter() noexcept : start_(total()) {}

    // Allocations since construction or restart, less the paused stretches.
    std::uint64_t count() const noexcept;
    void restart() noexcept;
    // Leaves out what happens until resume(), e.g. set-up done inside the loop with the timer paused.
    void pause() noexcept;
    void resume() noexcept;

    // This thread's allocations since it started.
    static std::uint64_t total() noexcept;

private:
    std::uint64_t start_;
    std::uint64_t excluded_ = 0;
    std::uint64_t pausedAt_ = 0;
    bool paused_ = false;
};

} // namespace quiz::bench
