// The engine: owns every object, component and asset, and runs the frame. One frame, always in
// this order:
//   1. input snapshot
//   2. completed web transfers, messages from outside (the plug-in) and focus changes
//   3. fixed steps (50 Hz on the scaled clock), each in this order:
//        a. fixed-update hooks, in creation order
//        b. rigid bodies (engine/physics)
//        c. the contact pass: trigger enter / stay / exit, on the positions after the bodies moved
//   4. start hooks (components awake but not yet started)
//   5. updates, in creation order
//   6. routines and due delayed calls
//   7. late updates
//   8. deferred destroys
//   9. pending scene load
//  10. draw
// A component created during a frame gets its start and first update in the next frame.
// The engine most recently created is the current one, and an engine is current while it steps;
// weak references resolve only in the current engine.
//
// Changes to the tree from hooks (awake, enable / disable, start, updates, destroy, message handlers,
// routines, builders) are always allowed to happen mid-walk: every walk over children, components or
// behaviours either runs by index over a list that may only grow, or over a snapshot that skips what
// moved away. A change the engine cannot honour is refused with one log line naming the object and
// the call, never carried out half-way:
//   - a dying object (destroyed this frame) can be neither re-parented nor (de)activated;
//   - nothing moves under a dying parent; what a hook creates under one, or adds to a dying object,
//     goes with it;
//   - each component's disable and destroy hooks run once, however it and its object were destroyed;
//   - root objects made by destroy hooks during a scene load go with the old scene unless kept.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

class PrefStore;
class Transport;
class Resources;

struct EngineConfig {
    bool headless = true;
    int screenWidth = 720;
    int screenHeight = 1280;
    float dpi = 320;
    PlatformKind platform = PlatformKind::Other;
    uint32_t seed = 1;
    std::shared_ptr<PrefStore> prefs;     // default: a new in-memory store
    std::shared_ptr<Transport> transport; // default: a scripted fake
    std::string assetsDir;                // default: the project's assets/
    // Paced (real sockets, processes): a step that ends with a transfer in flight lasts at least dt of
    // wall time; any other step goes on at once, so minutes of play between requests take moments.
    bool paced = false;
    // Wall clock at start; default a fixed Monday morning so that tests are repeatable.
    std::optional<Clock::WallTime> startUtc;
    int localOffsetSeconds = 0;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();
    uint64_t serial() const { return serial_; }

    // Frame driver.
    void step(float dt);
    void runFor(float seconds, float dt = 1.0f / 60.0f);
    // Steps until pred holds; false if maxFrames or the wall-clock limit ran out first.
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 100000, double wallSeconds = 30.0,
                  float dt = 1.0f / 60.0f);

    // Objects.
    Object* createObject(std::string name, Object* parent = nullptr);
    void destroy(Object* object);
    void destroy(Component* component);
    void dontDestroyOnLoad(Object* object);
    // First live object with this name, kept ones included.
    Object* find(std::string_view name) const;
    std::vector<Object*> rootObjects() const;
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    // Every live component of a type, in creation order.
    template <class T>
    std::vector<T*> findAll() const;
    template <class T>
    T* findFirst() const;
    // The same among the enabled ones on objects active in the hierarchy.
    template <class T>
    std::vector<T*> findAllActive() const;
    template <class T>
    T* findFirstActive() const;

    // Deep copy of a live tree, or of a registered template by path (null when unknown).
    Object* instantiate(Object* original, Object* parent = nullptr);
    Object* instantiate(std::string_view templatePath, Object* parent = nullptr);

    // Scenes.
    void loadScene(std::string name);
    const std::string& sceneName() const { return sceneName_; }
    // Builds objects without waking them, then wakes the whole batch (scene and template builders).
    // Components already awake that the batch switches on or off get their enable or disable hook at
    // its end.
    void beginBatch();
    void endBatch();

    // Assets live outside the tree; destroying one takes effect at once.
    template <class T, class... Args>
    T* createAsset(Args&&... args);
    void destroyAsset(Asset* asset);

    // Messages from outside (the native plug-in): delivered at the next frame's start.
    void postToNamed(std::string objectName, std::string method, Arg arg);
    // Focus change from the window or the device: delivered at the next frame's start.
    void postFocus(bool focused);

    // For tests: a message by name that reaches no handler is no error in play; with recording on, each
    // one is kept (object it was sent to, method), so a test can check that its receivers exist.
    struct UnhandledMessage {
        std::string objectName, method;
    };
    void recordUnhandledMessages(bool on);
    const std::vector<UnhandledMessage>& unhandledMessages() const { return unhandled_; }

    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Platform& platform() { return platform_; }
    Log& log() { return log_; }
    PrefStore& prefs() { return *prefs_; }
    std::shared_ptr<PrefStore> prefsShared() const { return prefs_; }
    Transport& web() { return *transport_; }
    Resources& resources() { return *resources_; }
    const EngineConfig& config() const { return config_; }
    void setDrawHook(std::function<void()> hook) { drawHook_ = std::move(hook); }

    // Per-engine state of the libraries above the core (audio backend, clip cache, font metrics): made
    // on first use, or installed by the program before the first scene; gone with the engine.
    template <class T>
    T& service();
    template <class T>
    void setService(std::shared_ptr<T> service);

    Entity* lookup(EntityId id) const;

private:
    friend class EngineInternal; // what objects and components call (EngineInternal.h)

    struct Slot {
        uint32_t generation = 1;
        Entity* entity = nullptr;
    };
    struct Invocation {
        Ref<Component> target;
        std::string method;
        double due;
    };
    struct RunningRoutine {
        Ref<Component> owner;
        Routine routine;
    };
    struct External {
        std::string objectName, method;
        Arg arg;
    };

    // Longest frame and largest time scale the clocks take; beyond, or NaN, is clamped with a log line.
    static constexpr float kMaxFrameTime = 3600.0f;
    static constexpr float kMaxTimeScale = 100.0f;
    static constexpr int kMaxFixedSteps = 50; // per frame
    static float saneFrameTime(float dt);
    void runFrame(float dt);
    void registerComponent(Component* c);
    void wake(Object* object);
    void activeChanged(Object* object, bool wasActiveInHierarchy);
    void enabledChanged(Component* c);
    void addInvoke(Component* c, std::string_view method, float delay);
    void cancelInvoke(Component* c, std::string_view method);
    void addRoutine(Component* c, Routine routine);
    void stopRoutines(Component* c);
    void noteUnhandled(std::string_view objectName, std::string_view method);
    void adopt(Entity* e);
    void release(Entity* e);
    void wakeComponents(Object* o);
    void disableSubtree(Object* o);
    void deliverOutside();
    void fixedPhase();
    // Components made up to `madeBefore` (creation order) that have not started get their start hook.
    void startPhase(uint64_t madeBefore);
    // Active and enabled (Component::isActiveAndEnabled), read in place on the frame's paths.
    static bool running(const Component* c) {
        return c->enabled_ && c->awoken_ && !c->destroyed_ && c->object_->activeInHierarchy_;
    }
    void updatePhase(bool late);
    void routinePhase();
    void destroyPhase();
    void loadPendingScene();
    void markDestroy(Object* o);
    void finishDestroy(Object* o);
    void finishComponent(Component* c);
    void detachAll(const std::vector<Object*>& roots);
    static std::vector<Object*> childrenSnapshot(const Object* o);
    // Calls f on each live component of type T (enabled and active only, if asked) until f returns true.
    template <class T, class F>
    void eachOf(bool activeOnly, F f) const;
    Object* copyTree(Object* src, Object* parent, std::vector<std::pair<EntityId, Entity*>>& remap);

    static Engine* current_;
    EngineConfig config_;
    uint64_t serial_;
    Engine* previous_;
    Engine* next_ = nullptr; // the engine made after this one, while both live
    Log log_;
    Clock clock_;
    Random random_;
    Input input_;
    Platform platform_;
    std::shared_ptr<PrefStore> prefs_;
    std::shared_ptr<Transport> transport_;
    std::unique_ptr<Resources> resources_;

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> behaviours_;
    std::vector<Component*> unstarted_; // the live components not started yet, in creation order
    uint64_t componentsMade_ = 0;
    std::vector<std::unique_ptr<Asset>> assets_;
    std::vector<Object*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<Invocation> invokes_;
    std::vector<RunningRoutine> routines_;
    std::mutex externalMutex_;
    std::vector<External> external_;
    std::vector<bool> focusEvents_;
    std::vector<Object*> batch_;
    int batchDepth_ = 0;
    double fixedAccumulator_ = 0;
    std::optional<std::string> pendingScene_;
    std::string sceneName_;
    std::function<void()> drawHook_;
    std::function<void(float)> fixedStepPass_; // the physics step (EngineInternal::setFixedStepPass)
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    bool recordUnhandled_ = false;
    std::vector<UnhandledMessage> unhandled_;
};

template <class T, class F>
void Engine::eachOf(bool activeOnly, F f) const {
    for (Component* c : behaviours_) {
        if (c->destroyed() || (activeOnly && !(c->enabled() && c->object().activeInHierarchy()))) continue;
        if (auto* t = componentAs<T>(c))
            if (f(t)) return;
    }
}

template <class T>
std::vector<T*> Engine::findAll() const {
    std::vector<T*> out;
    eachOf<T>(false, [&](T* t) {
        out.push_back(t);
        return false;
    });
    return out;
}

template <class T>
T* Engine::findFirst() const {
    T* first = nullptr;
    eachOf<T>(false, [&](T* t) {
        first = t;
        return true;
    });
    return first;
}

template <class T>
std::vector<T*> Engine::findAllActive() const {
    std::vector<T*> out;
    eachOf<T>(true, [&](T* t) {
        out.push_back(t);
        return false;
    });
    return out;
}

template <class T>
T* Engine::findFirstActive() const {
    T* first = nullptr;
    eachOf<T>(true, [&](T* t) {
        first = t;
        return true;
    });
    return first;
}

template <class T>
T& Engine::service() {
    std::shared_ptr<void>& slot = services_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

template <class T>
void Engine::setService(std::shared_ptr<T> service) {
    services_[std::type_index(typeid(T))] = std::move(service);
}

template <class T, class... Args>
T* Engine::createAsset(Args&&... args) {
    auto asset = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = asset.get();
    adopt(raw);
    assets_.push_back(std::move(asset));
    return raw;
}

} // namespace eng
