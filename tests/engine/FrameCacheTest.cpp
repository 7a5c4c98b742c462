// What the engine keeps between frames instead of recomputing it: world transforms, the active state
// in the hierarchy, type lookups by class table and the per-frame hooks worth calling. Each case
// changes the tree after a read and checks that the next read follows.
#include "engine/core/Engine.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using eng::Mat4;
using eng::Object;
using eng::Quat;
using eng::Vec3;

// Reads a cached answer, changes the tree or the components, and reads again, so that a cache left
// stale shows as a wrong second answer. World transforms are held against a matrix multiplied out
// anew from local values; active states, type lookups and hook counts are held against answers
// written out in the tests. The first read matters as much as the second: without it nothing would
// be cached and a missed update could pass unseen. The last test checks the worker pool, which
// shares only the fixture with the rest.
class FrameCacheTest : public quiz::test::EngineFixture {};

// The world matrix worked out from the local values alone, walking up the tree.
Mat4 worldFromScratch(const Object& o) {
    const eng::Transform& t = o.transform();
    // Scale applies first, then rotation, then translation, and the parent's matrix goes on the
    // left. Another order would give other positions as soon as a parent is rotated or scaled.
    Mat4 m = glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation());
    m = glm::scale(m, t.localScale());
    // Climbs to the root on each call and keeps nothing, which is what makes it a fair measure for
    // the cached reads.
    return o.parent() ? worldFromScratch(*o.parent()) * m : m;
}

void expectNear(Vec3 got, Vec3 want, const std::string& what) {
    // One distance covers the three axes together; the tolerance leaves room for float error
    // through several matrix products.
    EXPECT_NEAR(glm::distance(got, want), 0.0f, 1e-3f) << what;
}

// Every world read of the object agrees with the from-scratch matrix.
void expectFresh(const Object& o, const std::string& label) {
    const eng::Transform& t = o.transform();
    const Mat4 world = worldFromScratch(o);
    // Three different values, one of them negative, so that swapped or mirrored axes cannot cancel
    // out.
    const Vec3 probe{3, -2, 5};
    expectNear(t.position(), Vec3(world[3]), label + ": position");
    expectNear(t.transformPoint(probe), Vec3(world * eng::Vec4(probe, 1)), label + ": transformPoint");
    // Takes the probe to world space by the reference matrix and back by the transform, so it must
    // return to where it began.
    expectNear(t.inverseTransformPoint(Vec3(world * eng::Vec4(probe, 1))), probe,
               label + ": inverseTransformPoint");
    // The first three columns carry the axes together with their scale, so they are normalized
    // before they are compared with the unit directions.
    expectNear(t.right(), glm::normalize(Vec3(world[0])), label + ": right");
    expectNear(t.up(), glm::normalize(Vec3(world[1])), label + ": up");
    expectNear(t.forward(), glm::normalize(Vec3(world[2])), label + ": forward");
    expectNear(t.transformDirection({0, 0, 1}), t.forward(), label + ": transformDirection");
    expectNear(Vec3(t.worldToLocal() * world * eng::Vec4(probe, 1)), probe, label + ": worldToLocal");
    // The fourth row is left out by the cut to Vec3; column 3 is the translation.
    for (int c = 0; c < 4; ++c)
        expectNear(Vec3(t.localToWorld()[c]), Vec3(world[c]), label + ": localToWorld column");
}

TEST_F(FrameCacheTest, WorldReadsFollowEveryChangeUpTheTree) {
    struct Tree {
        // Three levels in one line, so a change at the top has to pass through the middle to reach
        // the child, and a separate root to move things under.
        Object *grand, *parent, *child, *other;
    };
    struct Case {
        const char* name;
        // Changes the tree in place. It runs after the child has been read once, so the caches it
        // must upset are already filled.
        std::function<void(Tree&)> change;
    };
    const Case cases[] = {
        {"parent moved",
         [](Tree& t) {
             t.parent->transform().setLocalPosition({5, 6, 7});
         }},
        {"parent rotated",
         [](Tree& t) {
             // The child sits 10 along the parent's x axis, so turning the parent moves the child
             // as well as rotating it.
             t.parent->transform().setLocalEulerAngles({0, 0, 90});
         }},
        {"parent turned on its own axes",
         [](Tree& t) {
             t.parent->transform().rotate({30, 0, 0});
         }},
        {"parent scaled",
         [](Tree& t) {
             t.parent->transform().setLocalScale({2, 3, 1});
         }},
        {"grand-parent moved in world space",
         [](Tree& t) {
             // Two levels above the child: the change must reach further than the direct children.
             t.grand->transform().setPosition({-4, 0, 1});
         }},
        {"grand-parent moved, then the already stale parent",
         [](Tree& t) {
             t.grand->transform().translate({1, 1, 0});
             // The parent is already out of date from the grand-parent's move, and its own change
             // must still count on top of that.
             t.parent->transform().setLocalPosition({0, -3, 0});
         }},
        {"parent read fresh in between, then the grand-parent moved",
         [](Tree& t) {
             t.parent->transform().setLocalPosition({0, -3, 0});
             (void)t.parent->transform().position();
             // The read just before brought the parent up to date but not the child. This change
             // must reach the child even so, through a parent that is fresh above a child that is
             // stale.
             t.grand->transform().setLocalRotation(eng::math::fromEuler({0, 45, 0}));
         }},
        {"re-parented, local values kept", [](Tree& t) { t.child->setParent(t.other); }},
        {"re-parented, world values kept", [](Tree& t) { t.child->setParent(t.other, true); }},
        {"parent re-parented under a scaled object", [](Tree& t) { t.parent->setParent(t.other); }},
        {"re-parented to the root", [](Tree& t) { t.child->setParent(nullptr); }},
        {"own world rotation set",
         [](Tree& t) {
             // Set in world space under a parent that is itself rotated, so the local rotation has
             // to be worked out from the parent's.
             t.child->transform().setEulerAngles({10, 20, 30});
         }},
        {"looks at a point",
         [](Tree& t) {
             t.child->transform().lookAt({0, 10, 0});
         }},
    };
    for (const Case& c : cases) {
        // Each case builds four new objects beside those of earlier cases. The names repeat, which
        // does no harm because the test holds pointers and never looks objects up by name.
        Tree t{};
        t.grand = e().createObject("grand");
        t.parent = e().createObject("parent", t.grand);
        t.child = e().createObject("child", t.parent);
        t.other = e().createObject("other");
        t.grand->transform().setLocalPosition({1, 2, 3});
        t.parent->transform().setLocalEulerAngles({0, 30, 0});
        t.child->transform().setLocalPosition({10, 0, 0});
        // Scales differ from axis to axis and from object to object, so a scale that is dropped or
        // applied twice moves the results.
        t.child->transform().setLocalScale({1, 2, 1});
        t.other->transform().setLocalPosition({0, 100, 0});
        t.other->transform().setLocalScale({0.5f, 0.5f, 0.5f});
        // Checks the starting tree and, by reading it, fills the child's caches before the change.
        expectFresh(*t.child, std::string(c.name) + ", before");
        c.change(t);
        expectFresh(*t.child, c.name);
        // The parent is read after the child, so bringing the child up to date must not leave the
        // parent wrong.
        expectFresh(*t.parent, std::string(c.name) + ", parent");
    }
}

TEST_F(FrameCacheTest, ReparentKeepingTheWorldPositionKeepsEveryWorldRead) {
    Object* a = e().createObject("a");
    Object* b = e().createObject("b");
    Object* child = e().createObject("child", a);
    a->transform().setLocalPosition({10, 0, 0});
    a->transform().setLocalEulerAngles({0, 0, 90});
    b->transform().setLocalScale({2, 2, 2});
    b->transform().setLocalPosition({0, -5, 0});
    // In world space this is (8, 1, 0): the parent's quarter turn takes (1, 2, 0) to (-2, 1, 0),
    // and its position adds 10 on x.
    child->transform().setLocalPosition({1, 2, 0});
    const Vec3 before = child->transform().position();
    const Vec3 up = child->transform().up();
    // To stay at (8, 1, 0) under a parent at (0, -5, 0) with scale 2, the child's local position
    // has to become (4, 3, 0).
    child->setParent(b, true);
    expectFresh(*child, "kept world");
    expectNear(child->transform().position(), before, "kept position");
    expectNear(child->transform().up(), up, "kept rotation");
    // Its cache now hangs off the new parent: moving the old one changes nothing, moving the new one does.
    a->transform().setLocalPosition({50, 50, 50});
    expectNear(child->transform().position(), before, "old parent moved");
    b->transform().setLocalPosition({0, 0, 0});
    // The new parent rises by 5 from -5 to 0, and the child rises by the same 5.
    expectNear(child->transform().position(), before + Vec3(0, 5, 0), "new parent moved");
}

TEST_F(FrameCacheTest, ActiveInHierarchyFollowsTheGrandParentAndReparents) {
    Object* grand = e().createObject("grand");
    Object* parent = e().createObject("parent", grand);
    Object* child = e().createObject("child", parent);
    Object* off = e().createObject("off");
    off->setActive(false);
    // The steps build on each other and share one tree, so their order matters: each expected
    // value depends on the steps before it.
    struct Step {
        const char* name;
        std::function<void()> change;
        bool childActive;
    };
    const Step steps[] = {
        {"start", [] {}, true},
        {"grand-parent off", [&] { grand->setActive(false); }, false},
        {"child off under an inactive grand-parent", [&] { child->setActive(false); }, false},
        {"grand-parent on, child still off", [&] { grand->setActive(true); }, false},
        {"child on", [&] { child->setActive(true); }, true},
        {"moved under an inactive object", [&] { parent->setParent(off); }, false},
        {"that object on", [&] { off->setActive(true); }, true},
        {"moved back to the root", [&] { parent->setParent(nullptr); }, true},
    };
    for (const Step& s : steps) {
        s.change();
        // Read after each step, so the next change always meets an answer already worked out. With
        // the child switched off under an inactive grand-parent the answer stays false, and the
        // following step shows that the child's own flag was kept.
        EXPECT_EQ(child->activeInHierarchy(), s.childActive) << s.name;
    }
}

TEST_F(FrameCacheTest, AnInactiveCopyAndItsChildrenAreInactive) {
    Object* original = e().createObject("original");
    e().createObject("inner", original);
    original->setActive(false);
    Object* copy = e().instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeInHierarchy());
    // The inner object's own flag is still on; it is inactive through its parent, and that must
    // hold in a new copy that was never switched.
    EXPECT_FALSE(copy->child(0)->activeInHierarchy());
    copy->setActive(true);
    // Switching on the copy's root is enough to bring its child back.
    EXPECT_TRUE(copy->child(0)->activeInHierarchy());
}

// A small class tree: Shape <- Box, Shape <- Ball, Box <- Crate (no table of its own), and a plain
// component beside them.
class Shape : public eng::Component {
    ENG_COMPONENT(Shape, eng::Component)
public:
    // Counts calls of the update hook, which the classes derived from Shape inherit unchanged.
    int updates = 0;

protected:
    void update() override { ++updates; }
};
class Box : public Shape {
    ENG_COMPONENT(Box, Shape)
};
// The sibling of Box. No test creates one, so a search for it must come back empty even where a
// Box or another Shape is present.
class Ball : public Shape {
    ENG_COMPONENT(Ball, Shape)
};
class Crate : public Box {
public:
    int lateUpdates = 0;

protected:
    // Sits in the class without a table, so the engine must notice this override by some means
    // other than the table.
    void lateUpdate() override { ++lateUpdates; }
};
// Added before the Box in the lookup test, so that a search by type has something to pass over.
class Plain : public eng::Component {
    ENG_COMPONENT(Plain, eng::Component)
};

TEST_F(FrameCacheTest, TypeLookupFindsThroughBasesAndNeverASibling) {
    Object* o = e().createObject("o");
    Object* inner = e().createObject("inner", o);
    o->addComponent<Plain>();
    Box* box = o->addComponent<Box>();
    Crate* crate = inner->addComponent<Crate>();
    EXPECT_EQ(o->getComponent<Shape>(), box);
    // The common base matches any component, so the first one added is returned, here the Plain.
    EXPECT_EQ(o->getComponent<eng::Component>(), o->components()[0].get());
    EXPECT_EQ(o->getComponent<Ball>(), nullptr);
    // Asking for a base finds the derived object, even though Crate has no table of its own.
    EXPECT_EQ(inner->getComponent<Box>(), crate);
    EXPECT_EQ(inner->getComponent<Crate>(), crate);
    EXPECT_EQ(o->getComponent<Crate>(), nullptr); // a Box is not a Crate
    EXPECT_EQ(o->getComponents<Shape>(), (std::vector<Shape*>{box}));
    // The object's own components come first, then those of its children.
    EXPECT_EQ(o->getComponentsInChildren<Box>(), (std::vector<Box*>{box, crate}));
    EXPECT_EQ(o->getComponentInChildren<Ball>(), nullptr);
    // The inner object has no Plain, so the search goes up to its parent.
    EXPECT_EQ(inner->getComponentInParent<Plain>(), o->getComponent<Plain>());
    EXPECT_EQ(e().findAll<Shape>(), (std::vector<Shape*>{box, crate}));
    EXPECT_EQ(e().findFirst<Ball>(), nullptr);
    // The relation holds in one direction: a Box is a Shape, a Shape is not a Box, and siblings
    // are neither.
    EXPECT_TRUE(Box::staticClassInfo().isA(Shape::staticClassInfo()));
    EXPECT_FALSE(Shape::staticClassInfo().isA(Box::staticClassInfo()));
    EXPECT_FALSE(Ball::staticClassInfo().isA(Box::staticClassInfo()));
}

TEST_F(FrameCacheTest, EveryOverriddenFrameHookIsCalledInheritedOrWithoutATable) {
    Box* box = e().createObject("box")->addComponent<Box>();         // update inherited from Shape
    Crate* crate = e().createObject("crate")->addComponent<Crate>(); // no table: lateUpdate of its own
    frames(3);
    EXPECT_EQ(box->updates, 3);
    // The update hook reaches Crate from Shape through Box, two levels up, and is called once a
    // frame alongside its own lateUpdate.
    EXPECT_EQ(crate->updates, 3);
    EXPECT_EQ(crate->lateUpdates, 3);
}

// Counts its enable and disable hooks.
class Hooks : public eng::Component {
    ENG_COMPONENT(Hooks, eng::Component)
public:
    // Counts, not flags, so a hook called twice for one change would show.
    int enables = 0, disables = 0;

protected:
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
};

// Objects already awake that a builder switches on or off (or whose components it switches) get the
// hooks they missed once the batch ends, so the engine's lists follow them.
TEST_F(FrameCacheTest, ChangesInsideABatchReachTheHooksAndTheListsWhenItEnds) {
    Object* shown = e().createObject("shown");
    Object* hidden = e().createObject("hidden");
    Object* inner = e().createObject("inner", hidden);
    auto* shownHooks = shown->addComponent<Hooks>();
    auto* innerHooks = inner->addComponent<Hooks>();
    auto* shownCam = shown->addComponent<eng::Camera>();
    auto* innerCam = inner->addComponent<eng::Camera>();
    auto* switched = e().createObject("switched")->addComponent<eng::Camera>();
    // Switched off after the components have woken, so the inner hooks have already counted one
    // enable and the inner camera has to leave the list.
    hidden->setActive(false);
    switched->setEnabled(false);
    // The starting point: of the three cameras just the shown one is listed. The batch then turns
    // each of them the other way.
    ASSERT_EQ(eng::Camera::allCameras(), (std::vector<eng::Camera*>{shownCam}));

    e().beginBatch();
    // The three ways a component can change inside a batch: its object goes off, an object above
    // it comes on, or the component itself is enabled.
    shown->setActive(false);
    hidden->setActive(true);
    switched->setEnabled(true);
    e().endBatch();

    EXPECT_EQ(shownHooks->disables, 1);
    EXPECT_EQ(innerHooks->enables, 2); // on waking, then again on the batch's activation
    // The shown camera has left the list and the two others have joined it.
    EXPECT_EQ(eng::Camera::allCameras(), (std::vector<eng::Camera*>{innerCam, switched}));
}

TEST_F(FrameCacheTest, WorkerPoolRunsEverySliceOnceAndTheLastOnTheCaller) {
    eng::WorkerPool& pool = e().service<eng::WorkerPool>();
    // The sizes go up to 7 and back to 3, so a small run after a large one is covered, as is a
    // single slice, which has no worker's share.
    for (int count : {1, 2, 7, 3}) {
        std::vector<int> runs(size_t(count), 0);
        std::thread::id lastOn;
        pool.run(count, [&](int k) {
            // Each slice writes its own element, so the counts need no lock. It counts before it
            // may throw, so a failing slice is still seen to have run.
            ++runs[size_t(k)];
            if (k == count - 1) lastOn = std::this_thread::get_id();
            // Thrown from slice 0 when it is not also the last, so not from the slice the caller
            // runs itself. The run must still finish its other slices and return normally.
            if (k == 0 && count > 1) throw std::runtime_error("a failing slice still ends");
        });
        EXPECT_EQ(runs, std::vector<int>(size_t(count), 1)) << count << " slices";
        // Read after run returns, which must therefore wait for its slices to end.
        EXPECT_EQ(lastOn, std::this_thread::get_id()) << count << " slices";
    }
    // Seven slices less the one run by the caller make 6 threads; the later run of 3 adds none.
    EXPECT_EQ(pool.threadCount(), 6); // started once, for the largest run
}

} // namespace
