// Engine: construction and ending, entity ids, objects and components through their life, destroy.
#include "engine/core/Engine.h"

#include "engine/core/ResetRegistry.h"
#include "engine/net/FakeTransport.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Resources.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <typeinfo>

#ifndef QUIZ_ASSETS_DIR
#define QUIZ_ASSETS_DIR "assets"
#endif

namespace eng {

Engine* Engine::current_ = nullptr;

namespace {
// The constructor increments before it reads, so the first engine gets serial 1 and none starts
// out with 0.
std::atomic<uint64_t> g_serials{0};

Clock::WallTime defaultStart() {
    // Monday 2026-03-02 01:00:00 UTC.
    return Clock::WallTime(std::chrono::seconds(1772413200));
}

} // namespace

// An id names a slot of one engine only: another engine may well have the same index and
// generation in use. The serial is therefore compared first, and a reference held from an engine
// that is not current gives null, not a stranger's entity.
Entity* resolveEntity(uint64_t engineSerial, EntityId id) {
    Engine* e = Engine::currentOrNull();
    if (!e || e->serial() != engineSerial) return nullptr;
    return e->lookup(id);
}

// The config_ member is declared before random_, so it is already filled when the seed is read;
// the parameter itself has been moved from by then.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)), serial_(++g_serials), previous_(current_), random_(config_.seed) {
    if (previous_) previous_->next_ = this;
    // The engine and its log become current before the stores below are built, so code they reach
    // already finds this engine.
    current_ = this;
    Log::setCurrent(&log_);
    platform_.kind = config_.platform;
    platform_.screenWidth = config_.screenWidth;
    platform_.screenHeight = config_.screenHeight;
    platform_.dpi = config_.dpi;
    prefs_ = config_.prefs ? config_.prefs : PrefStore::inMemory();
    transport_ = config_.transport ? config_.transport : std::make_shared<FakeTransport>();
    resources_ = std::make_unique<Resources>(config_.assetsDir.empty() ? QUIZ_ASSETS_DIR : config_.assetsDir);
    clock_.utcNow = config_.startUtc.value_or(defaultStart());
    clock_.localOffsetSeconds = config_.localOffsetSeconds;
    // Only spares early reallocations; the table grows past this number when needed.
    slots_.reserve(1024);
    ResetRegistry::runAll();
}

Engine::~Engine() {
    // Tear down without hooks: the game is over, nothing may run any more.
    routines_.clear();
    invokes_.clear();
    // This list and the next hold plain pointers to components that the objects own, so both are
    // emptied before objects_ frees them.
    behaviours_.clear();
    unstarted_.clear();
    objects_.clear();
    assets_.clear();
    // Engines may end in any order: unlink this one so that no other keeps a pointer to it.
    if (next_) next_->previous_ = previous_;
    // With engines A, B and C made in that order, ending B leaves C pointing back to A and A
    // pointing on to C.
    if (previous_) previous_->next_ = next_;
    if (current_ == this) current_ = previous_;
    // The log is a member and dies with the engine, so the global pointer moves to the engine that
    // is now current, or to null after the last one.
    if (&Log::current() == &log_) Log::setCurrent(current_ ? &current_->log_ : nullptr);
}

Engine& Engine::current() {
    if (!current_) std::abort(); // game code ran with no engine: a programming error
    return *current_;
}

Engine* Engine::currentOrNull() { return current_; }

// ---- entities ----

void Engine::adopt(Entity* e) {
    uint32_t index;
    // The slot freed last is reused first. Its generation already moved on in release, so ids
    // handed out for the former occupant do not match the new one.
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].entity = e;
    e->id_ = {index, slots_[index].generation};
    e->engineSerial_ = serial_;
}

// Calling this twice for one entity does nothing the second time, and destroyPhase relies on that.
// Releasing id {5, 1} moves slot 5 to generation 2; a second call still carries generation 1,
// fails the test, and so cannot put the slot on the free list twice.
void Engine::release(Entity* e) {
    const EntityId id = e->id_;
    if (id.index < slots_.size() && slots_[id.index].generation == id.generation) {
        Slot& s = slots_[id.index];
        s.entity = nullptr;
        // Generation 0 is skipped when the counter wraps, so it never belongs to a slot in use.
        if (++s.generation == 0) s.generation = 1;
        freeSlots_.push_back(id.index);
    }
}

Entity* Engine::lookup(EntityId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.entity : nullptr;
}

// ---- objects and components ----

Object* Engine::createObject(std::string name, Object* parent) {
    auto obj = std::make_unique<Object>(*this, std::move(name));
    Object* raw = obj.get();
    adopt(raw);
    objects_.push_back(std::move(obj));
    if (parent && parent->destroyed_)
        markDestroy(raw); // made by a hook of a dying tree: goes with it, never attached
    else if (parent)
        raw->setParent(parent);
    if (batchDepth_ > 0) batch_.push_back(raw);
    return raw;
}

void Engine::registerComponent(Component* c) {
    adopt(c);
    // Counts from 1. startPhase compares it with the count taken at the frame's start to tell
    // older components from new ones.
    c->creationOrder_ = ++componentsMade_;
    const ClassInfo& info = c->classInfo();
    c->info_ = &info;
    // The hook mask is taken only when the class info describes the exact type of the component.
    // Info that belongs to a base class need not cover what a derived class overrides, so hooks_
    // then keeps its initial value.
    if (info.type() && *info.type() == typeid(*c)) c->hooks_ = info.hooks();
    behaviours_.push_back(c);
    unstarted_.push_back(c);
    if (c->object().destroyed_) {
        c->destroyed_ = true; // added by a hook of a dying object: goes with it, never wakes
        return;
    }
    // Inside a batch waking is left to the batch's end; on an inactive object it waits until
    // activeChanged reaches it.
    if (batchDepth_ == 0 && c->object().activeInHierarchy()) wakeComponents(&c->object());
}

void Engine::wakeComponents(Object* o) {
    // Index loop: an awake hook may add components.
    for (size_t i = 0; i < o->components_.size(); ++i) {
        // The component itself stays put when a hook makes the vector grow, so this pointer
        // outlives a reallocation that would spoil a reference into components_.
        Component* c = o->components_[i].get();
        if (c->destroyed_ || !o->activeInHierarchy()) continue;
        if (!c->awoken_) {
            // Set before the hook, so that a nested wake started from inside awake does not run it
            // again.
            c->awoken_ = true;
            c->awake();
        }
        // Everything is read afresh, since awake may have disabled or destroyed the component or
        // switched its object off.
        if (c->enabled_ && !c->enabledHookRan_ && !c->destroyed_ && o->activeInHierarchy()) {
            c->enabledHookRan_ = true;
            c->onEnable();
        }
    }
}

void Engine::wake(Object* o) {
    if (batchDepth_ > 0 || o->destroyed_ || !o->activeInHierarchy()) return;
    wakeComponents(o);
    // Parents wake before their children. A hook may re-parent a child meanwhile, so the walk uses
    // a copy and skips those that no longer belong here.
    for (Object* ch : childrenSnapshot(o))
        if (ch->parent_ == o) wake(ch);
}

void Engine::disableSubtree(Object* o) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        // The flag pairs the two hooks: onDisable runs only where onEnable ran before, and once
        // for each time.
        if (c->enabledHookRan_) {
            c->enabledHookRan_ = false;
            c->onDisable();
        }
    }
    // A child switched off by itself was inactive already, so its subtree has nothing left to
    // disable.
    for (Object* ch : childrenSnapshot(o))
        if (ch->parent_ == o && ch->activeSelf_) disableSubtree(ch);
}

std::vector<Object*> Engine::childrenSnapshot(const Object* o) { return o->children_; }

// The caller passes the state from before its change. Switching on a child of an inactive parent
// leaves both values false, so no hook runs.
void Engine::activeChanged(Object* o, bool wasActiveInHierarchy) {
    const bool now = o->activeInHierarchy();
    if (wasActiveInHierarchy == now || batchDepth_ > 0) return;
    if (now)
        wake(o);
    else
        disableSubtree(o);
}

void Engine::enabledChanged(Component* c) {
    // Before awake there is nothing to do: wakeComponents reads enabled_ itself once awake has
    // run.
    if (!c->awoken_ || batchDepth_ > 0) return;
    const bool live = c->enabled_ && c->object().activeInHierarchy() && !c->destroyed_;
    if (live && !c->enabledHookRan_) {
        c->enabledHookRan_ = true;
        c->onEnable();
    } else if (!live && c->enabledHookRan_) {
        c->enabledHookRan_ = false;
        c->onDisable();
    }
}

// Only queues the object, which stays live and can still be found until destroyPhase. Queuing it
// twice does no harm, as the second entry is skipped there.
void Engine::destroy(Object* o) {
    if (!o || o->destroyed_) return;
    pendingDestroy_.push_back(o);
}

void Engine::destroy(Component* c) {
    if (!c || c->destroyed_ || c->finished_) return;
    pendingComponentDestroy_.push_back(c);
}

void Engine::dontDestroyOnLoad(Object* o) {
    if (!o) return;
    while (o->parent_) o = o->parent_;
    // The mark goes on the root, so asking to keep a child keeps the tree it hangs in.
    o->kept_ = true;
}

Object* Engine::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->name_ == name) return o.get();
    return nullptr;
}

std::vector<Object*> Engine::rootObjects() const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_ && !o->parent_) out.push_back(o.get());
    return out;
}

void Engine::destroyAsset(Asset* asset) {
    if (!asset) return;
    auto it = std::find_if(assets_.begin(), assets_.end(), [&](const auto& a) { return a.get() == asset; });
    if (it == assets_.end()) return;
    // Must come before the erase, which frees the asset: release reads its id and makes weak
    // references to it go stale.
    release(asset);
    assets_.erase(it);
}

// ---- destroy ----

void Engine::markDestroy(Object* o) {
    if (o->destroyed_) return;
    // The whole tree is marked before any of its hooks run, so createObject and registerComponent
    // can tell that a hook is adding to a dying tree.
    o->destroyed_ = true;
    for (auto& c : o->components_) c->destroyed_ = true;
    for (Object* ch : o->children_) markDestroy(ch);
}

void Engine::finishDestroy(Object* o) {
    // Children first, then the object's own components: disable, then destroy hooks.
    for (size_t i = 0; i < o->children_.size(); ++i) finishDestroy(o->children_[i]);
    // Index loop: a hook may add components.
    for (size_t i = 0; i < o->components_.size(); ++i) finishComponent(o->components_[i].get());
    // Comes after the hooks, so that a weak reference to the object still resolves while they run.
    release(o);
}

void Engine::finishComponent(Component* c) {
    // Once only: a component destroyed on its own and with its object in one frame is finished once.
    if (c->finished_) return;
    c->finished_ = true;
    c->destroyed_ = true;
    if (c->enabledHookRan_) {
        c->enabledHookRan_ = false;
        c->onDisable();
    }
    // A component that never woke, such as one on an object that was never active, gets no destroy
    // hook.
    if (c->awoken_) c->onDestroy();
    release(c);
}

void Engine::detachAll(const std::vector<Object*>& roots) {
    // One pass over each parent's children, however many of them go: destroying many is linear.
    std::vector<Object*> parents;
    for (Object* o : roots)
        if (o->parent_ && !o->parent_->detachPending_) {
            // Lists each parent once: a hundred roots under one parent cost a single pass over its
            // children.
            o->parent_->detachPending_ = true;
            parents.push_back(o->parent_);
        }
    for (Object* p : parents) {
        std::erase_if(p->children_, [](const Object* ch) { return ch->destroyed_; });
        p->detachPending_ = false;
    }
    // Cleared last, because the first loop finds the parents through these pointers.
    for (Object* o : roots) o->parent_ = nullptr;
}

void Engine::destroyPhase() {
    int rounds = 0;
    // Destroy hooks may queue further destroys, which the next round takes. After 16 rounds the
    // remainder stays queued for the next frame, so hooks that keep making and destroying objects
    // cannot hold up this one.
    while ((!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) && rounds++ < 16) {
        std::vector<Object*> objs;
        objs.swap(pendingDestroy_);
        std::vector<Component*> comps;
        comps.swap(pendingComponentDestroy_);
        for (Component* c : comps) finishComponent(c);
        std::vector<Object*> roots;
        for (Object* o : objs) {
            // Skips duplicates and children queued after their parent. A child queued before its
            // parent gets into roots and is dropped by the filter below.
            if (o->destroyed_) continue;
            markDestroy(o);
            roots.push_back(o);
        }
        // A root whose ancestor goes too is finished with that ancestor's tree, not twice.
        std::erase_if(roots, [](Object* o) { return o->parent_ && o->parent_->destroyed_; });
        for (Object* o : roots) finishDestroy(o);
        detachAll(roots);
        // Free what was destroyed, with whatever the hooks made inside the dying trees.
        for (const auto& o : objects_)
            if (o->destroyed_) {
                // Whatever hooks added during the walk may have been missed by finishDestroy; for
                // the others this release does nothing.
                for (const auto& c : o->components_) release(c.get());
                release(o.get());
            }
        // The plain pointers go first, while the components they are tested through still exist.
        std::erase_if(behaviours_, [](Component* c) { return c->destroyed_; });
        std::erase_if(unstarted_, [](Component* c) { return c->destroyed_; });
        for (auto& o : objects_)
            if (!o->destroyed_) std::erase_if(o->components_, [](const auto& c) { return c->destroyed_; });
        std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
    }
}

} // namespace eng
