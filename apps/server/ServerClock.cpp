/*
 * Answers the time either from a frozen value or from the system clock plus an offset, with one
 * mutex guarding both so that calls may come from several threads.
 */
#include "apps/server/ServerClock.h"

#include <chrono>

namespace quiz::server {

int64_t ServerClock::systemNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t ServerClock::now() const {
    std::lock_guard lock(mutex_);
    return frozenAt_ ? *frozenAt_ : systemNow() + offset_;
}

void ServerClock::set(int64_t seconds) {
    std::lock_guard lock(mutex_);
    frozenAt_ = seconds;
}

void ServerClock::advance(int64_t seconds) {
    std::lock_guard lock(mutex_);
    // A running clock moves by its offset: advance(60) twice puts now() 120 seconds ahead of the
    // system clock.
    if (frozenAt_)
        *frozenAt_ += seconds;
    else
        offset_ += seconds;
}

void ServerClock::reset() {
    std::lock_guard lock(mutex_);
    frozenAt_.reset();
    offset_ = 0;
}

bool ServerClock::frozen() const {
    std::lock_guard lock(mutex_);
    return frozenAt_.has_value();
}

} // namespace quiz::server
