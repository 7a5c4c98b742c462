#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/ResetRegistry.h"
#include "engine/net/FakeTransport.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/FieldCopier.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneRegistry.h"

#ifndef QUIZ_ASSETS_DIR
#define QUIZ_ASSETS_DIR "assets"
#endif

namespace eng {

namespace {
Engine* g_current = nullptr;
std::atomic<uint64_t> g_serials{0};

Clock::WallTime defaultStart() {
    // Monday 2026-03-02 01:00:00 UTC.
    return Clock::WallTime(std::chrono::seconds(1772413200));
}

double wallNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

Entity* resolveEntity(uint64_t engineSerial, EntityId id) {
    Engine* e = g_current;
    if (!e || e->serial() != engineSerial) return nullptr;
    return e->lookup(id);
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), serial_(++g_serials), previous_(g_current), random_(config_.seed) {
    if (previous_) previous_->next_ = this;
    g_current = this;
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
    slots_.reserve(1024);
    ResetRegistry::runAll();
}

Engine::~Engine() {
    // Tear down without hooks: the game is over, nothing may run any more.
    routines_.clear();
    invokes_.clear();
    behaviours_.clear();
    objects_.clear();
    assets_.clear();
    // Engines may end in any order: unlink this one so that no other keeps a pointer to it.
    if (next_) next_->previous_ = previous_;
    if (previous_) previous_->next_ = next_;
    if (g_current == this) g_current = previous_;
    if (&Log::current() == &log_) Log::setCurrent(g_current ? &g_current->log_ : nullptr);
}

Engine& Engine::current() {
    if (!g_current) std::abort(); // game code ran with no engine: a programming error
    return *g_current;
}

Engine* Engine::currentOrNull() { return g_current; }

// ---- entities ----

void Engine::adopt(Entity* e) {
    uint32_t index;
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

void Engine::release(Entity* e) {
    const EntityId id = e->id_;
    if (id.index < slots_.size() && slots_[id.index].generation == id.generation) {
        Slot& s = slots_[id.index];
        s.entity = nullptr;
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
    behaviours_.push_back(c);
    if (c->object().destroyed_) {
        c->destroyed_ = true; // added by a hook of a dying object: goes with it, never wakes
        return;
    }
    if (batchDepth_ == 0 && c->object().activeInHierarchy()) wakeComponents(&c->object());
}

void Engine::wakeComponents(Object* o) {
    // Index loop: an awake hook may add components.
    for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->destroyed_ || !o->activeInHierarchy()) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->awake();
        }
        if (c->enabled_ && !c->enabledHookRan_ && !c->destroyed_ && o->activeInHierarchy()) {
            c->enabledHookRan_ = true;
            c->onEnable();
        }
    }
}

void Engine::wake(Object* o) {
    if (batchDepth_ > 0 || o->destroyed_ || !o->activeInHierarchy()) return;
    wakeComponents(o);
    for (Object* ch : childrenSnapshot(o))
        if (ch->parent_ == o) wake(ch);
}

void Engine::disableSubtree(Object* o) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->enabledHookRan_) {
            c->enabledHookRan_ = false;
            c->onDisable();
        }
    }
    for (Object* ch : childrenSnapshot(o))
        if (ch->parent_ == o && ch->activeSelf_) disableSubtree(ch);
}

std::vector<Object*> Engine::childrenSnapshot(const Object* o) { return o->children_; }

void Engine::activeChanged(Object* o, bool wasActiveInHierarchy) {
    const bool now = o->activeInHierarchy();
    if (wasActiveInHierarchy == now || batchDepth_ > 0) return;
    if (now)
        wake(o);
    else
        disableSubtree(o);
}

void Engine::enabledChanged(Component* c) {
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
    release(asset);
    assets_.erase(it);
}

// ---- batches, templates, instantiate ----

void Engine::beginBatch() { ++batchDepth_; }

void Engine::endBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Object*> built;
    built.swap(batch_);
    // Wake in creation order; each object's own components only (children come later in the list).
    for (Object* o : built)
        if (!o->destroyed_ && o->activeInHierarchy()) wakeComponents(o);
    // Components added in the batch to objects made before it. Index loop: awake hooks add more.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        if (!c->awoken_ && !c->destroyed_ && c->object().activeInHierarchy()) wakeComponents(&c->object());
    }
}

Object* Engine::instantiate(std::string_view path, Object* parent) {
    const auto* builder = SceneRegistry::templateAt(path);
    if (!builder) {
        Log::write("Instantiate: no template at " + std::string(path));
        return nullptr;
    }
    beginBatch();
    Object* root = (*builder)(*this);
    if (root && parent) root->setParent(parent);
    endBatch();
    return root;
}

Object* Engine::copyTree(Object* src, Object* parent, std::vector<std::pair<EntityId, Entity*>>& remap) {
    Object* dst = createObject(src->name_, nullptr);
    dst->activeSelf_ = src->activeSelf_;
    dst->layer_ = src->layer_;
    dst->transform_.copyLocal(src->transform_);
    if (parent) dst->setParent(parent);
    remap.emplace_back(src->entityId(), dst);
    for (const auto& c : src->components_) {
        if (c->destroyed_) continue;
        auto copy = c->classInfo().create();
        if (!copy) continue;
        copy->enabled_ = c->enabled_;
        Component* added = dst->addComponent(std::move(copy));
        remap.emplace_back(c->entityId(), added);
    }
    for (Object* ch : src->children_)
        if (!ch->destroyed_) copyTree(ch, dst, remap);
    return dst;
}

Object* Engine::instantiate(Object* original, Object* parent) {
    if (!original || original->destroyed_) return nullptr;
    beginBatch();
    std::vector<std::pair<EntityId, Entity*>> remap;
    Object* root = copyTree(original, nullptr, remap);
    FieldCopier::copyTree(*original, *root, remap);
    if (parent) root->setParent(parent);
    endBatch();
    return root;
}

// ---- scenes ----

void Engine::loadScene(std::string name) { pendingScene_ = std::move(name); }

void Engine::loadPendingScene() {
    if (!pendingScene_) return;
    const std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    const auto* builder = SceneRegistry::scene(name);
    if (!builder) {
        Log::write("Scene '" + name + "' couldn't be loaded: it is not registered");
        return;
    }
    // Destroy hooks may make root objects of their own: those go with the old scene as well, unless
    // they were kept.
    for (int round = 0;; ++round) {
        bool any = false;
        for (Object* root : rootObjects())
            if (!root->kept_) {
                pendingDestroy_.push_back(root);
                any = true;
            }
        if (!any) break;
        if (round == 16) {
            Log::write("Scene '" + name + "': destroy hooks keep making objects; " +
                       std::to_string(pendingDestroy_.size()) + " go with the next frame");
            break;
        }
        destroyPhase();
    }
    sceneName_ = name;
    beginBatch();
    (*builder)(*this);
    endBatch();
}

// ---- frame ----

float Engine::saneFrameTime(float dt) {
    if (std::isfinite(dt) && dt >= 0 && dt <= kMaxFrameTime) return dt;
    const float sane = dt > 0 ? kMaxFrameTime : 0.0f; // NaN and negative stop the clocks
    Log::write("Frame time " + std::to_string(dt) + " is not usable; taken as " + std::to_string(sane));
    return sane;
}

void Engine::step(float dt) {
    // This engine is current for the length of the frame, whichever was made last.
    Engine* const previous = g_current;
    Log* const previousLog = &Log::current();
    g_current = this;
    Log::setCurrent(&log_);
    runFrame(saneFrameTime(dt));
    if (g_current == this) g_current = previous;
    Log::setCurrent(previousLog);
}

void Engine::runFrame(float dt) {
    if (config_.paced && pacedStart_ < 0) pacedStart_ = wallNow() - clock_.realtimeSinceStartup;
    if (!(std::isfinite(clock_.timeScale) && clock_.timeScale >= 0 && clock_.timeScale <= kMaxTimeScale)) {
        const float sane = clock_.timeScale > 0 ? kMaxTimeScale : 0.0f;
        Log::write("Time scale " + std::to_string(clock_.timeScale) + " is not usable; taken as " +
                   std::to_string(sane));
        clock_.timeScale = sane;
    }
    clock_.advance(dt);
    // Components made from here on (by outside messages, web completions, fixed steps) start next frame.
    const size_t existing = behaviours_.size();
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
    if (config_.paced) {
        const double target = pacedStart_ + clock_.realtimeSinceStartup;
        const double wait = target - wallNow();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
}

void Engine::runFor(float seconds, float dt) {
    const long long frames = static_cast<long long>(seconds / dt + 0.5f);
    for (long long i = 0; i < frames; ++i) step(dt);
}

bool Engine::runUntil(const std::function<bool()>& pred, int maxFrames, double wallSeconds, float dt) {
    const double deadline = wallNow() + wallSeconds;
    for (int i = 0; i < maxFrames; ++i) {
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
        events.swap(focusEvents_);
        for (bool focused : events)
            for (size_t i = 0; i < behaviours_.size(); ++i) {
                Component* c = behaviours_[i];
                if (!c->destroyed_ && c->isActiveAndEnabled()) c->onApplicationFocus(focused);
            }
    }
}

void Engine::postToNamed(std::string objectName, std::string method, Arg arg) {
    std::lock_guard lock(externalMutex_);
    external_.push_back({std::move(objectName), std::move(method), std::move(arg)});
}

void Engine::recordUnhandledMessages(bool on) {
    recordUnhandled_ = on;
    unhandled_.clear();
}

void Engine::noteUnhandled(std::string_view objectName, std::string_view method) {
    if (recordUnhandled_) unhandled_.push_back({std::string(objectName), std::string(method)});
}

void Engine::postFocus(bool focused) { focusEvents_.push_back(focused); }

void Engine::fixedPhase() {
    fixedAccumulator_ += clock_.deltaTime;
    const float fixed = clock_.fixedDeltaTime;
    int steps = 0;
    while (fixed > 0 && fixedAccumulator_ >= fixed) {
        if (steps++ == kMaxFixedSteps) {
            fixedAccumulator_ = 0; // a huge frame: drop what is still due rather than spiral
            break;
        }
        fixedAccumulator_ -= fixed;
        clock_.fixedTime += fixed;
        const size_t n = behaviours_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = behaviours_[i];
            if (c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->fixedUpdate();
        }
    }
}

void Engine::startPhase(size_t existing) {
    for (size_t i = 0; i < existing; ++i) {
        Component* c = behaviours_[i];
        if (c->awoken_ && !c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->start();
        }
    }
}

void Engine::updatePhase(bool late) {
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (!c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
        if (late)
            c->lateUpdate();
        else
            c->update();
    }
}

void Engine::addInvoke(Component* c, std::string_view method, float delay) {
    invokes_.push_back({Ref<Component>(c), std::string(method), clock_.time + std::max(0.0f, delay)});
}

void Engine::cancelInvoke(Component* c, std::string_view method) {
    for (auto& inv : invokes_)
        if (inv.target == c && (method.empty() || inv.method == method)) inv.target.reset();
}

void Engine::addRoutine(Component* c, Routine routine) {
    if (routine.done()) return;
    routines_.push_back({Ref<Component>(c), std::move(routine)});
}

void Engine::stopRoutines(Component* c) {
    for (auto& r : routines_)
        if (r.owner == c) r.owner.reset();
}

void Engine::routinePhase() {
    // Index loops: a routine or a call may start others, which then run in this pass if due.
    for (size_t i = 0; i < routines_.size(); ++i) {
        Component* owner = routines_[i].owner.get();
        if (!owner || owner->destroyed_ || !owner->object().activeInHierarchy()) {
            routines_[i].owner.reset();
            continue;
        }
        if (routines_[i].routine.ready(clock_.frameCount, clock_.time, clock_.realtimeSinceStartup)) {
            Routine r = std::move(routines_[i].routine);
            r.resume();
            if (!r.done()) routines_[i].routine = std::move(r);
            else routines_[i].owner.reset();
        }
    }
    std::erase_if(routines_, [](const RunningRoutine& r) { return !r.owner || r.routine.done(); });

    for (size_t i = 0; i < invokes_.size(); ++i) {
        if (!invokes_[i].target || invokes_[i].due > clock_.time) continue;
        Component* c = invokes_[i].target.get();
        invokes_[i].target.reset();
        const std::string method = invokes_[i].method;
        if (!c->destroyed_) {
            if (const auto* m = c->classInfo().find(method)) m->call(c, Arg());
        }
    }
    std::erase_if(invokes_, [](const Invocation& inv) { return !inv.target; });
}

void Engine::markDestroy(Object* o) {
    if (o->destroyed_) return;
    o->destroyed_ = true;
    for (auto& c : o->components_) c->destroyed_ = true;
    for (Object* ch : o->children_) markDestroy(ch);
}

void Engine::finishDestroy(Object* o) {
    // Children first, then the object's own components: disable, then destroy hooks.
    for (size_t i = 0; i < o->children_.size(); ++i) finishDestroy(o->children_[i]);
    // Index loop: a hook may add components.
    for (size_t i = 0; i < o->components_.size(); ++i) finishComponent(o->components_[i].get());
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
    if (c->awoken_) c->onDestroy();
    release(c);
}

void Engine::detachAll(const std::vector<Object*>& roots) {
    // One pass over each parent's children, however many of them go: destroying many is linear.
    std::vector<Object*> parents;
    for (Object* o : roots)
        if (o->parent_ && !o->parent_->detachPending_) {
            o->parent_->detachPending_ = true;
            parents.push_back(o->parent_);
        }
    for (Object* p : parents) {
        std::erase_if(p->children_, [](const Object* ch) { return ch->destroyed_; });
        p->detachPending_ = false;
    }
    for (Object* o : roots) o->parent_ = nullptr;
}

void Engine::destroyPhase() {
    int rounds = 0;
    while ((!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) && rounds++ < 16) {
        std::vector<Object*> objs;
        objs.swap(pendingDestroy_);
        std::vector<Component*> comps;
        comps.swap(pendingComponentDestroy_);
        for (Component* c : comps) finishComponent(c);
        std::vector<Object*> roots;
        for (Object* o : objs) {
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
                for (const auto& c : o->components_) release(c.get());
                release(o.get());
            }
        std::erase_if(behaviours_, [](Component* c) { return c->destroyed_; });
        for (auto& o : objects_)
            if (!o->destroyed_) std::erase_if(o->components_, [](const auto& c) { return c->destroyed_; });
        std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
    }
}

} // namespace eng
