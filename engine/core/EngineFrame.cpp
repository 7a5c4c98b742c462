// Engine: the frame driver and its phases, in the order Engine.h lists them.
#include "engine/core/Engine.h"
#include "engine/net/Transport.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace eng {

namespace {
// A steady clock, so that setting the system time cannot stretch or cut a wait; only differences
// between two readings mean anything.
double wallNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

// For example, 5000 and positive infinity become 3600, while -1 and NaN become 0.
float Engine::saneFrameTime(float dt) {
    if (std::isfinite(dt) && dt >= 0 && dt <= kMaxFrameTime) return dt;
    const float sane = dt > 0 ? kMaxFrameTime : 0.0f; // NaN and negative stop the clocks
    Log::write("Frame time " + std::to_string(dt) + " is not usable; taken as " + std::to_string(sane));
    return sane;
}

void Engine::step(float dt) {
    // This engine is current for the length of the frame, whichever was made last.
    Engine* const previous = current_;
    Log* const previousLog = &Log::current();
    current_ = this;
    Log::setCurrent(&log_);
    runFrame(saneFrameTime(dt));
    // If a hook made a new engine during the frame, that one is current now and stays so.
    if (current_ == this) current_ = previous;
    Log::setCurrent(previousLog);
}

void Engine::runFrame(float dt) {
    // Read before any work, so that the time the frame itself takes counts towards dt.
    const double frameStart = config_.paced ? wallNow() : 0;
    // Written as a negated range so that NaN, which fails every comparison, is caught too. A scale
    // of 250 becomes 100; -1 becomes 0.
    if (!(std::isfinite(clock_.timeScale) && clock_.timeScale >= 0 && clock_.timeScale <= kMaxTimeScale)) {
        const float sane = clock_.timeScale > 0 ? kMaxTimeScale : 0.0f;
        Log::write("Time scale " + std::to_string(clock_.timeScale) + " is not usable; taken as " +
                   std::to_string(sane));
        // Stored back, so a bad value is logged once and not in each following frame.
        clock_.timeScale = sane;
    }
    clock_.advance(dt);
    // Components made from here on (by outside messages, web completions, fixed steps) start next frame.
    const uint64_t existing = componentsMade_;
    input_.beginFrame();
    deliverOutside();
    fixedPhase();
    startPhase(existing);
    updatePhase(false);
    routinePhase();
    updatePhase(true);
    destroyPhase();
    loadPendingScene();
    if (drawHook_) drawHook_();
    // Paced: the frame takes dt of wall time only while a transfer is out, so that a peer's time-outs
    // keep their meaning; with nothing in flight, nothing outside can tell and the next frame goes at once.
    if (config_.paced && transport_->inFlight() > 0) {
        // With dt 0.05 and 0.02 seconds of work, the thread sleeps for the remaining 0.03.
        const double wait = frameStart + dt - wallNow();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
}

void Engine::runFor(float seconds, float dt) {
    // Adding a half rounds to the nearest frame; plain truncation would lose one whenever the
    // quotient comes out just under a whole number.
    const long long frames = static_cast<long long>(seconds / dt + 0.5f);
    for (long long i = 0; i < frames; ++i) step(dt);
}

bool Engine::runUntil(const std::function<bool()>& pred, int maxFrames, double wallSeconds, float dt) {
    const double deadline = wallNow() + wallSeconds;
    for (int i = 0; i < maxFrames; ++i) {
        // Tested before each step, so a condition that already holds costs no frame. The test
        // after the loop covers the last step.
        if (pred()) return true;
        if (wallNow() > deadline) return false;
        step(dt);
    }
    return pred();
}

void Engine::deliverOutside() {
    transport_->poll();
    std::vector<External> msgs;
    {
        // The lock covers only the swap. Handlers run without it, so one that calls postToNamed
        // does not deadlock, and its message waits for the next frame.
        std::lock_guard lock(externalMutex_);
        if (!external_.empty()) msgs.swap(external_);
    }
    for (auto& m : msgs) {
        if (Object* o = find(m.objectName))
            o->sendMessage(m.method, m.arg);
        else
            noteUnhandled(m.objectName, m.method);
    }
    if (!focusEvents_.empty()) {
        std::vector<bool> events;
        // Swapped out first, so a focus change posted by a handler is delivered next frame.
        events.swap(focusEvents_);
        for (bool focused : events)
            for (size_t i = 0; i < behaviours_.size(); ++i) {
                Component* c = behaviours_[i];
                if (running(c)) c->onApplicationFocus(focused);
            }
    }
}

void Engine::postToNamed(std::string objectName, std::string method, Arg arg) {
    std::lock_guard lock(externalMutex_);
    external_.push_back({std::move(objectName), std::move(method), std::move(arg)});
}

void Engine::recordUnhandledMessages(bool on) {
    recordUnhandled_ = on;
    // Turning recording on or off both start from an empty list.
    unhandled_.clear();
}

void Engine::noteUnhandled(std::string_view objectName, std::string_view method) {
    if (recordUnhandled_) unhandled_.push_back({std::string(objectName), std::string(method)});
}

void Engine::postFocus(bool focused) { focusEvents_.push_back(focused); }

void Engine::fixedPhase() {
    // What is left over carries into the next frame: with a fixed step of 0.02, a frame of 0.05
    // runs two steps and keeps 0.01.
    fixedAccumulator_ += clock_.deltaTime;
    const float fixed = clock_.fixedDeltaTime;
    int steps = 0;
    while (fixed > 0 && fixedAccumulator_ >= fixed) {
        // True once 50 steps have run. A frame of 2 seconds at 0.02 is due about 100 steps, runs
        // 50 and forgets the others.
        if (steps++ == kMaxFixedSteps) {
            fixedAccumulator_ = 0; // a huge frame: drop what is still due rather than spiral
            break;
        }
        fixedAccumulator_ -= fixed;
        clock_.fixedTime += fixed;
        // Taken anew for each step, so components added by a hook are not visited before the next
        // step.
        const size_t n = behaviours_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = behaviours_[i];
            if ((c->hooks_ & ClassInfo::kFixedUpdate) && c->started_ && running(c)) c->fixedUpdate();
        }
        if (fixedStepPass_) fixedStepPass_(fixed);
    }
}

void Engine::startPhase(uint64_t madeBefore) {
    // Start hooks may make components: those are appended, made later, and wait for the next frame.
    const size_t n = unstarted_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = unstarted_[i];
        // If ten components existed when the frame began, the eleventh waits. One that is disabled
        // or inactive stays in the list and starts in a later frame, once it runs.
        if (c->creationOrder_ <= madeBefore && !c->started_ && running(c)) {
            c->started_ = true;
            c->start();
        }
    }
    std::erase_if(unstarted_, [](const Component* c) { return c->started_ || c->destroyed_; });
}

void Engine::updatePhase(bool late) {
    const unsigned hook = late ? ClassInfo::kLateUpdate : ClassInfo::kUpdate;
    // Update hooks may append components; the fixed bound leaves those out, and indexing survives
    // a reallocation.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (!(c->hooks_ & hook) || !c->started_ || !running(c)) continue;
        if (late)
            c->lateUpdate();
        else
            c->update();
    }
}

void Engine::addInvoke(Component* c, std::string_view method, float delay) {
    // A negative delay counts as 0. Asked for in update, such a call runs in this frame's
    // routinePhase; asked for in lateUpdate, it runs in the next.
    invokes_.push_back({Ref<Component>(c), std::string(method), clock_.time + std::max(0.0f, delay)});
}

// An empty method name cancels all calls of the component. Entries are only blanked, not erased,
// so that routinePhase can be in the middle of its index loop; it sweeps them out afterwards.
void Engine::cancelInvoke(Component* c, std::string_view method) {
    for (auto& inv : invokes_)
        if (inv.target == c && (method.empty() || inv.method == method)) inv.target.reset();
}

void Engine::addRoutine(Component* c, Routine routine) {
    if (routine.done()) return;
    routines_.push_back({Ref<Component>(c), std::move(routine)});
}

// A routine may stop itself this way: it runs on to its next suspension and is then swept out for
// want of an owner.
void Engine::stopRoutines(Component* c) {
    for (auto& r : routines_)
        if (r.owner == c) r.owner.reset();
}

void Engine::routinePhase() {
    // Index loops: a routine or a call may start others, which then run in this pass if due.
    for (size_t i = 0; i < routines_.size(); ++i) {
        Component* owner = routines_[i].owner.get();
        // Deactivating the object ends its routines for good rather than pausing them. Disabling
        // just the component does not stop them.
        if (!owner || owner->destroyed_ || !owner->object().activeInHierarchy()) {
            routines_[i].owner.reset();
            continue;
        }
        if (routines_[i].routine.ready(clock_.frameCount, clock_.time, clock_.realtimeSinceStartup)) {
            // Moved to a local first: resuming may add routines and reallocate the vector, which
            // would move the routine while it runs.
            Routine r = std::move(routines_[i].routine);
            r.resume();
            if (!r.done())
                routines_[i].routine = std::move(r);
            else
                routines_[i].owner.reset();
        }
    }
    std::erase_if(routines_, [](const RunningRoutine& r) { return !r.owner || r.routine.done(); });

    for (size_t i = 0; i < invokes_.size(); ++i) {
        if (!invokes_[i].target || invokes_[i].due > clock_.time) continue;
        Component* c = invokes_[i].target.get();
        // Cleared before the call, so the entry fires once and the sweep below removes it.
        invokes_[i].target.reset();
        // A copy, since the called method may add calls and reallocate invokes_.
        const std::string method = invokes_[i].method;
        if (!c->destroyed_) {
            // A name the class does not know is dropped silently. Unlike routines, a delayed call
            // also runs on an inactive object.
            if (const auto* m = c->classInfo().find(method)) m->call(c, Arg());
        }
    }
    std::erase_if(invokes_, [](const Invocation& inv) { return !inv.target; });
}

} // namespace eng
