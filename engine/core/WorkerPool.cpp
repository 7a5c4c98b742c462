#include "engine/core/WorkerPool.h"

#include <system_error>

namespace eng {

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void WorkerPool::run(int count, const std::function<void(int)>& slice) {
    if (count <= 0) return;
    try {
        while (threadCount() < count - 1) threads_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
        // No thread to spare: the calling thread takes what the workers leave.
    }
    {
        std::lock_guard lock(mutex_);
        slice_ = &slice;
        next_ = 0;
        shared_ = count - 1;
        finished_ = 0;
    }
    wake_.notify_all();
    runOne(count - 1);
    std::unique_lock lock(mutex_);
    for (int index; take(index);) {
        lock.unlock();
        runOne(index);
        lock.lock();
        ++finished_;
    }
    done_.wait(lock, [this] { return finished_ == shared_; });
    slice_ = nullptr;
}

bool WorkerPool::take(int& index) {
    if (!slice_ || next_ >= shared_) return false;
    index = next_++;
    return true;
}

void WorkerPool::runOne(int index) {
    try {
        (*slice_)(index);
    } catch (...) {
        // Counted as ended all the same: a lost slice must not leave the caller waiting for ever.
    }
}

void WorkerPool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        int index = 0;
        wake_.wait(lock, [&] { return stopping_ || take(index); });
        if (stopping_) return;
        lock.unlock();
        runOne(index);
        lock.lock();
        if (++finished_ == shared_) done_.notify_one();
    }
}

} // namespace eng
