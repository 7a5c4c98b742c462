/*
 * Replaces the global operator new and delete, so that allocations made through them on a thread
 * raise that thread's tally, and implements AllocCounter as arithmetic on it. The throwing forms
 * go straight to allocate or allocateAligned, and the nothrow forms reach the same two through
 * allocateOrNull. A counter holds only marks of the tally, so several can overlap on one thread
 * without disturbing each other.
 */
#include "bench/support/AllocCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// The harness's only global state: what every operator new below counts, per thread.
thread_local std::uint64_t allocations = 0;
// A depth rather than a flag, so that nested Uncounted scopes work: counting starts again only
// when the outermost one ends.
thread_local int uncountedDepth = 0;

void countOne() noexcept {
    if (uncountedDepth == 0) ++allocations;
}

// One request counts once, however often the loop retries, and a request that fails in the end has
// been counted too. Each new handler call may free memory for the next try; with no handler
// installed the loop ends in bad_alloc. Size 0 asks malloc for 1 byte, because malloc(0) may
// return null, which would look like a failure here.
void* allocate(std::size_t size) {
    countOne();
    for (;;) {
        if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    countOne();
    // Raises small alignments to that of a pointer. The line below then rounds up: 100 bytes at
    // alignment 64 become (100 + 63) / 64 * 64 = 128, and 0 bytes become 64.
    const auto alignment = std::max(static_cast<std::size_t>(align), sizeof(void*));
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
    for (;;) {
        if (void* block = std::aligned_alloc(alignment, rounded)) return block;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

// Gives the nothrow forms the same counting and handler loop as the throwing ones, turning the
// final bad_alloc into null.
template <typename Allocate>
void* allocateOrNull(Allocate allocate) noexcept {
    try {
        return allocate();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

namespace quiz::bench {

AllocCounter::Uncounted::Uncounted() noexcept { ++uncountedDepth; }
AllocCounter::Uncounted::~Uncounted() { --uncountedDepth; }

std::uint64_t AllocCounter::total() noexcept { return allocations; }

// With the tally at 100 at the start, 130 at pause, 150 at resume and 180 now, the result is 180 -
// 100 - 20 = 60. Read while paused, it stops at the pause mark: 130 - 100 = 30.
std::uint64_t AllocCounter::count() const noexcept {
    const std::uint64_t end = paused_ ? pausedAt_ : total();
    return end - start_ - excluded_;
}

// Also ends a pause, so counting runs again at once.
void AllocCounter::restart() noexcept {
    start_ = total();
    excluded_ = 0;
    paused_ = false;
}

// A second pause keeps the first mark; moving it would count the stretch between the two.
void AllocCounter::pause() noexcept {
    if (paused_) return;
    pausedAt_ = total();
    paused_ = true;
}

void AllocCounter::resume() noexcept {
    if (!paused_) return;
    excluded_ += total() - pausedAt_;
    paused_ = false;
}

} // namespace quiz::bench

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocateOrNull([size] { return allocate(size); });
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocateOrNull([size] { return allocate(size); });
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocateOrNull([size, align] { return allocateAligned(size, align); });
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocateOrNull([size, align] { return allocateAligned(size, align); });
}

// malloc and aligned_alloc both pair with free, so every delete is the same.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
