/*
 * Runs queued tasks on threads made on demand; the mutex guards the queue and counters, but not
 * the running task.
 */
#include "apps/server/ConnectionWorkers.h"

namespace quiz::server {

void ConnectionWorkers::enqueue(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        // Each idle worker takes one task; a task beyond them needs a new worker.
        if (tasks_.size() > idle_ && threads_.size() < maxWorkers_) threads_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
}

void ConnectionWorkers::shutdown() {
    // Taken out under the lock and joined without it, since workers need the mutex to finish. A
    // second call finds no threads.
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (std::thread& t : threads) t.join();
}

void ConnectionWorkers::work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            --idle_;
            // An empty queue here means stopping; tasks still queued are run first.
            if (tasks_.empty()) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

} // namespace quiz::server
