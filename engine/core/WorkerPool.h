// A few worker threads of one engine for work cut in slices (the downloader's picture scaling): the
// threads start on first use, as many as a run needs, and are joined when the engine ends (the pool is
// an engine service: `engine.service<eng::WorkerPool>()`). One run at a time, from the main thread.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class WorkerPool {
public:
    WorkerPool() = default;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    // Runs slice(0) .. slice(count - 1) and returns when every one has ended: the last on the calling
    // thread, the others on the workers (or here too, when no thread can be started). A slice that
    // throws counts as ended.
    void run(int count, const std::function<void(int)>& slice);

    int threadCount() const { return static_cast<int>(threads_.size()); }

private:
    void work();
    // Takes the next waiting slice, with the lock held; false when none is left.
    bool take(int& index);
    void runOne(int index);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* slice_ = nullptr;
    int next_ = 0;     // the next slice to hand out
    int shared_ = 0;   // slices [0, shared_) go to the workers
    int finished_ = 0; // of those
    bool stopping_ = false;
};

} // namespace eng
