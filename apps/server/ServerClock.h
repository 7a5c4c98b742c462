// The server's notion of now, in whole seconds since 1970-01-01 UTC. It follows the system clock until a
// test sets it; from then on it stands still and moves only when told to, so that heart recovery and
// expiry can be tested without waiting.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

namespace quiz::server {

class ServerClock {
public:
    int64_t now() const;
    // Freezes the clock at `seconds`.
    void set(int64_t seconds);
    // Moves the clock on (a frozen clock stays frozen, a running one keeps running from there).
    void advance(int64_t seconds);
    // Back to the system clock.
    void reset();
    bool frozen() const;

private:
    static int64_t systemNow();

    mutable std::mutex mutex_;
    std::optional<int64_t> frozenAt_;
    int64_t offset_ = 0;
};

} // namespace quiz::server
