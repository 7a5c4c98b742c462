// The HTTP layer's workers: every open connection holds one worker while it is read, answered or kept
// alive, so a fixed pool of a few would let a handful of idle or slow clients make every other client
// wait. Workers are made as connections arrive, up to a cap far above what the game and its tests open,
// and kept for the next connection; connections over the cap wait their turn.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <thread>
#include <vector>

namespace quiz::server {

class ConnectionWorkers : public httplib::TaskQueue {
public:
    explicit ConnectionWorkers(size_t maxWorkers) : maxWorkers_(maxWorkers) {}
    ~ConnectionWorkers() override { shutdown(); }

    void enqueue(std::function<void()> task) override;
    // Runs what was queued, then ends every worker.
    void shutdown() override;

private:
    void work();

    const size_t maxWorkers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

} // namespace quiz::server
