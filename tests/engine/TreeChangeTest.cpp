// The one rule for changes to the tree made from hooks: walks survive them, and a change the
// engine cannot honour is refused with a log line. One table: which hook makes which change in
// which phase, and after each row the same invariants over every probe.
#include "engine/core/Engine.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/support/EngineFixture.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// HookCount does two jobs: it sizes the counters in Record, and as a probe's `on` value it means
// that no hook is armed.
enum Hook { Awake, Enable, Disable, Start, Update, Destroy, Message, HookCount };

// Kept outside the probe so that its counts can still be read after the probe is destroyed. The
// ref tells whether the probe still exists.
struct Record {
    std::array<int, HookCount> n{};
    eng::RefBase ref;
};
std::vector<Record> g_records;

class Probe;
using Action = std::function<void(Probe&)>;

class Probe : public eng::Component {
    ENG_COMPONENT(Probe, eng::Component)
public:
    // The index is taken before the record is appended, so it names this probe's own record. An
    // index stays valid when the vector grows, which a pointer to the record would not.
    Probe() : rec(g_records.size()) { g_records.emplace_back(); }
    // Makes ping reachable by name, which is how broadcastMessage("Ping") finds it.
    static void bindMethods(eng::ClassInfo& c) { c.bind("Ping", &Probe::ping); }
    void ping() { hit(Message); }
    int count(Hook h) const { return g_records[rec].n[h]; }

    Hook on = HookCount;
    Action action; // runs once, in hook `on`

protected:
    void awake() override {
        // Stored before the hook is counted, so an action that runs in Awake already finds the ref
        // filled in. A probe that has not woken has an empty ref, which is why the invariants look
        // at the Awake count first.
        g_records[rec].ref = eng::RefBase(this);
        hit(Awake);
    }
    void onEnable() override { hit(Enable); }
    void onDisable() override { hit(Disable); }
    void start() override { hit(Start); }
    void update() override { hit(Update); }
    void onDestroy() override { hit(Destroy); }

private:
    void hit(Hook h) {
        ++g_records[rec].n[h];
        if (h == on && action) {
            // The action is moved out and cleared before it runs, because it may bring this probe
            // back into hit, for example by a move that disables and enables it. The local copy
            // also keeps the callable alive if the probe goes away during the call.
            const Action once = std::move(action);
            action = nullptr;
            once(*this);
        }
    }
    size_t rec;
};

// The tree every row starts from: P with children A, B, C; a pool; a kept object K.
struct World {
    eng::Engine* e = nullptr;
    eng::Object *P = nullptr, *A = nullptr, *B = nullptr, *C = nullptr, *Pool = nullptr, *K = nullptr;
    Probe* probe(eng::Object* o) const { return o->getComponent<Probe>(); }
};
// These pointers are not reset when an object dies. A check on an object that may be gone
// therefore searches by name through named() instead of following them.
World g_world;
Action g_growAction; // given to the probe the scene "TreeGrow" adds to K

const eng::SceneRegistry::Scene emptyScene("TreeEmpty", [](eng::Engine&) {});
// K is a kept object, so it is still found while the new scene is built. The hook and action are
// set after addComponent, which works because Awake waits until the build is done.
const eng::SceneRegistry::Scene growScene("TreeGrow", [](eng::Engine& e) {
    auto* p = e.find("K")->addComponent<Probe>();
    p->on = Awake;
    p->action = g_growAction;
});

eng::Object* probed(eng::Engine& e, const char* name, eng::Object* parent) {
    eng::Object* o = e.createObject(name, parent);
    o->addComponent<Probe>();
    return o;
}

enum class Trigger {
    DestroyP,
    DeactivateP,
    BroadcastP,
    DestroyProbeA,
    DestroyProbeAndA,
    LoadScene,
    LoadGrow,
    ReactivateA,
    Frame
};

struct Case {
    const char* what;
    // A pointer to a member, because the table is built before any world exists. It is applied to
    // g_world when the row runs.
    eng::Object* World::*who; // whose probe acts
    Hook hook;
    Action change;
    Trigger trigger;
    // Runs after the trigger and its follow-up frames, but before the scene is cleared, so it sees
    // what the change left behind.
    std::function<void(World&)> check;
    const char* logLine = nullptr; // a refusal expected in the log
};

eng::Object* named(const char* n) { return eng::Engine::current().find(n); }

class TreeChangeTest : public quiz::test::EngineFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Emptied before the first probe of this row is made, so the indices held by the new
        // probes start again from 0.
        g_records.clear();
        World& w = g_world;
        w = World{};
        w.e = &e();
        e().beginBatch(); // the builder phase
        w.P = probed(e(), "P", nullptr);
        w.A = probed(e(), "A", w.P);
        w.B = probed(e(), "B", w.P);
        w.C = probed(e(), "C", w.P);
        w.Pool = probed(e(), "Pool", nullptr);
        w.K = probed(e(), "K", nullptr);
        // K outlives every scene load, which makes it the one root expected at the end of each
        // row.
        e().dontDestroyOnLoad(w.K);
        e().endBatch();
        frame(); // every probe started
    }

    void fire(Trigger t) {
        World& w = g_world;
        g_growAction = [](Probe& p) {
            // Sixteen additions from inside an Awake hook make K's component list grow while
            // components are still being woken. The added probes have no action, so they do not
            // add more in turn.
            for (int i = 0; i < 16; ++i) p.object().addComponent<Probe>();
        };
        switch (t) {
        case Trigger::DestroyP:
            e().destroy(w.P);
            break;
        case Trigger::DeactivateP:
            w.P->setActive(false);
            break;
        case Trigger::BroadcastP:
            w.P->broadcastMessage("Ping");
            break;
        case Trigger::DestroyProbeA:
            e().destroy(w.probe(w.A));
            break;
        case Trigger::DestroyProbeAndA:
            e().destroy(w.probe(w.A));
            e().destroy(w.A);
            break;
        case Trigger::LoadScene:
            e().loadScene("TreeEmpty");
            break;
        case Trigger::LoadGrow:
            e().loadScene("TreeGrow");
            break;
        case Trigger::ReactivateA:
            // Switching off and on again makes the Enable hook run a second time. The first run
            // came during set-up, before the action was armed.
            w.A->setActive(false);
            w.A->setActive(true);
            break;
        case Trigger::Frame:
            break;
        }
        // Destroys take effect at the end of a frame, so this step carries out what the trigger
        // asked for. For Trigger::Frame the step itself is the trigger.
        frame();
    }

    // What holds after every row: no hook twice, every gone probe finished, every tree consistent.
    void checkInvariants() {
        for (size_t i = 0; i < g_records.size(); ++i) {
            SCOPED_TRACE("probe " + std::to_string(i));
            const Record& r = g_records[i];
            EXPECT_LE(r.n[Awake], 1);
            EXPECT_LE(r.n[Destroy], 1);
            // A live probe may have one enable more than disables, but a disable without an enable
            // before it is an error.
            EXPECT_LE(r.n[Disable], r.n[Enable]);
            // A probe that woke and is now gone must have had its Destroy hook once, and a disable
            // for each enable.
            if (r.n[Awake] == 1 && !r.ref.entity()) {
                EXPECT_EQ(r.n[Destroy], 1);
                EXPECT_EQ(r.n[Disable], r.n[Enable]);
            }
        }
        for (eng::Object* root : e().rootObjects()) {
            checkTree(root);
            root->broadcastMessage("Ping"); // reaches only live objects (AddressSanitizer watches)
        }
    }
    // Walks down from a root and checks that each child points back at the object that lists it,
    // so a half-finished move shows up.
    void checkTree(eng::Object* o) {
        EXPECT_FALSE(o->destroyed()) << o->name();
        for (eng::Object* ch : o->children()) {
            EXPECT_EQ(ch->parent(), o) << ch->name();
            checkTree(ch);
        }
    }
};

TEST_P(TreeChangeTest, HookChangesTheTreeInAPhase) {
    const Case& c = GetParam();
    // A row without a `who` arms nothing and tests the trigger alone.
    if (c.who) {
        Probe* p = g_world.probe(g_world.*c.who);
        // Armed after set-up, so the hooks of the first frame have passed already and cannot use
        // up the action.
        p->on = c.hook;
        p->action = c.change;
    }
    fire(c.trigger);
    // Gives changes that were made late in the triggering frame time to take effect before the
    // checks.
    frames(2);
    if (c.check) c.check(g_world);
    if (c.logLine) {
        EXPECT_TRUE(e().log().contains(c.logLine)) << c.logLine;
    }
    checkInvariants();
    e().loadScene("TreeEmpty"); // and everything made on the way goes with the scene
    frame();
    checkInvariants();
    for (eng::Object* root : e().rootObjects()) EXPECT_EQ(root->name(), "K");
}

// Lets the lambdas in the table reach the engine when they run. The table is built during static
// initialisation, when there is no engine to capture.
eng::Engine& eng_() { return *g_world.e; }

// A change of parent is refused when the old parent is being destroyed, but honoured when it is
// merely deactivated or broadcasting. The rows with a log line expect the refusal to be reported.
const Case kCases[] = {
    {"DestroyHookDestroysItsOwnObject", &World::A, Destroy, [](Probe& p) { eng_().destroy(&p.object()); },
     Trigger::DestroyProbeA, [](World&) { EXPECT_EQ(named("A"), nullptr); }},
    {"ComponentAndItsObjectDestroyedInOneFrame", nullptr, Destroy, nullptr, Trigger::DestroyProbeAndA,
     [](World&) { EXPECT_EQ(named("A"), nullptr); }},
    {"DisableHookReturnsItsObjectToAPoolWhileItsParentGoes", &World::A, Disable,
     [](Probe& p) { p.object().setParent(g_world.Pool); }, Trigger::DestroyP,
     [](World& w) { EXPECT_EQ(w.Pool->childCount(), 0); }, "SetParent of A to Pool refused"},
    {"DisableHookMovesItsObjectToTheRootWhileItsParentGoes", &World::A, Disable,
     [](Probe& p) { p.object().setParent(nullptr); }, Trigger::DestroyP,
     [](World&) {
         // The refused move leaves A under P, so it goes with its siblings. B and C come after A
         // and show that the walk went on.
         EXPECT_EQ(named("A"), nullptr);
         EXPECT_EQ(named("B"), nullptr);
         EXPECT_EQ(named("C"), nullptr);
     },
     "SetParent of A to the root refused"},
    {"DisableHookMovesItsObjectToTheRootWhileItsParentIsDeactivated", &World::A, Disable,
     [](Probe& p) { p.object().setParent(nullptr); }, Trigger::DeactivateP,
     [](World& w) {
         // A leaves P's children while they are being walked. B and C must still be disabled, and
         // once each, neither skipped nor visited twice.
         EXPECT_EQ(w.probe(w.B)->count(Disable), 1);
         EXPECT_EQ(w.probe(w.C)->count(Disable), 1);
         // At the root no inactive parent holds A back, so it becomes active again and hears a
         // second Enable.
         EXPECT_TRUE(w.A->activeInHierarchy());
         EXPECT_EQ(w.probe(w.A)->count(Enable), 2); // enabled again at the root
     }},
    {"MessageHandlerMovesItsObjectToTheRootDuringABroadcast", &World::A, Message,
     [](Probe& p) { p.object().setParent(nullptr); }, Trigger::BroadcastP,
     [](World& w) {
         // B and C follow A in the list, so they hear the message only if the broadcast survives
         // A's departure.
         EXPECT_GE(w.probe(w.B)->count(Message), 1);
         EXPECT_GE(w.probe(w.C)->count(Message), 1);
         EXPECT_EQ(w.A->parent(), nullptr);
     }},
    {"MessageHandlerDestroysTheTreeBeingBroadcastTo", &World::B, Message,
     [](Probe&) { eng_().destroy(g_world.P); }, Trigger::BroadcastP,
     [](World&) { EXPECT_EQ(named("P"), nullptr); }},
    {"AwakeHooksAddComponentsToAKeptObjectDuringASceneBuild", nullptr, Awake, nullptr, Trigger::LoadGrow,
     [](World& w) {
         const auto probes = w.K->getComponents<Probe>();
         // One probe from set-up, one from the scene and sixteen from its Awake action.
         EXPECT_EQ(probes.size(), 1u + 1u + 16u);
         for (Probe* p : probes) EXPECT_EQ(p->count(Awake), 1);
     }},
    {"EnableHookInstantiatesItsOwnTree", &World::A, Enable, [](Probe&) { eng_().instantiate(g_world.P); },
     Trigger::ReactivateA,
     [](World&) {
         int copies = 0;
         // The copy bears the same name as the original, so the two are told apart by address.
         for (eng::Object* root : eng_().rootObjects())
             if (root->name() == "P" && root != g_world.P) {
                 ++copies;
                 EXPECT_EQ(root->childCount(), 3);
                 for (Probe* p : root->getComponentsInChildren<Probe>()) EXPECT_EQ(p->count(Awake), 1);
             }
         // More than one would mean that the Enable hook had set off further copies.
         EXPECT_EQ(copies, 1);
     }},
    {"DestroyHookMakesARootObjectDuringASceneLoad", &World::A, Destroy,
     [](Probe&) { probed(eng_(), "Orphan", nullptr); }, Trigger::LoadScene,
     [](World&) { EXPECT_EQ(named("Orphan"), nullptr); }},
    {"DestroyHookMakesAChildOfItsDyingObject", &World::A, Destroy,
     [](Probe& p) { probed(eng_(), "Late", &p.object()); }, Trigger::DestroyP,
     [](World&) { EXPECT_EQ(named("Late"), nullptr); }},
    {"UpdateHookSavesASiblingAndDestroysItsParent", &World::A, Update,
     [](Probe&) {
         // B must leave before the destroy is carried out. By then it belongs to Pool, so it stays
         // while C goes with P.
         g_world.B->setParent(g_world.Pool);
         eng_().destroy(g_world.P);
     },
     Trigger::Frame,
     [](World& w) {
         EXPECT_EQ(w.B->parent(), w.Pool);
         EXPECT_EQ(w.probe(w.B)->count(Destroy), 0);
         EXPECT_EQ(named("C"), nullptr);
     }},
    {"DestroyHookActivatesItsDyingObject", &World::A, Destroy, [](Probe& p) { p.object().setActive(false); },
     Trigger::DestroyP, nullptr, "SetActive on A refused"},
};

// GoogleTest builds the test names from these strings, so each `what` must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Rows, TreeChangeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
