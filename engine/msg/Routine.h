// Routines: coroutines that wait across frames. A routine runs at once up to its first wait;
// the engine resumes it in the frame's routine phase once its wait is over.
//
//   eng::Routine fetch() {
//       co_await eng::nextFrame();
//       co_await eng::waitSeconds(0.5f);
//       auto done = [request] { return request->isDone(); };
//       co_await eng::waitUntil(done);
//   }
//
// The condition of waitUntil must be a named variable: GCC 12 destroys temporaries that appear in
// a co_await expression twice, which would release a lambda's captures early.
#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

struct RoutineWait {
    enum class Kind { None, Frame, Seconds, RealSeconds, Until };
    Kind kind = Kind::None;
    double due = 0;          // Seconds: scaled time; RealSeconds: real time
    long long frame = 0;     // Frame: the frame in which it started waiting
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    // True when the wait is over at this frame and these clocks.
    bool ready(long long frame, double time, double realTime) const;
    void resume() {
        if (!done()) handle_.resume();
    }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitables. They read the current engine's clocks when the routine starts waiting.
struct RoutineAwait {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

RoutineAwait nextFrame();
RoutineAwait waitSeconds(float seconds);
RoutineAwait waitRealSeconds(float seconds);
RoutineAwait waitUntilCondition(std::function<bool()> condition);

template <class F>
RoutineAwait waitUntil(F&& condition) {
    static_assert(std::is_lvalue_reference_v<F>, "name the condition before co_await (see the note above)");
    return waitUntilCondition(std::function<bool()>(condition));
}

} // namespace eng
