// Transforms: Euler read-back, world and local spaces.
#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Compares each axis on its own with an absolute tolerance. A failure is reported at these lines
// and not at the caller's, so look at the test name to find the source.
void expectVec(eng::Vec3 got, eng::Vec3 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

class TransformTest : public quiz::test::EngineFixture {};

TEST_F(TransformTest, EulerAnglesReadBackAsSetModulo360) {
    struct Case {
        eng::Vec3 set, read;
    };
    // Reading back wraps each angle on its own: -120 becomes 240 and 370 becomes 10. The triples
    // with x at 100 or 180 matter most, since the same rotation also has a triple with a smaller
    // x, and that one must not come back.
    const Case cases[] = {
        {{0, 0, -120}, {0, 0, 240}},        {{0, 75, 0}, {0, 75, 0}},   {{0, -75, 0}, {0, 285, 0}},
        {{370, 0, 0}, {10, 0, 0}},          {{180, 0, 0}, {180, 0, 0}}, {{0, 0, 360}, {0, 0, 0}},
        {{100, 200, 300}, {100, 200, 300}},
    };
    // One transform serves all the cases, so each set must fully replace the angles remembered
    // from the one before.
    eng::Transform& t = e().createObject("o")->transform();
    for (const auto& c : cases) {
        t.setLocalEulerAngles(c.set);
        expectVec(t.localEulerAngles(), c.read);
    }
}

TEST_F(TransformTest, EulerAnglesAreDecomposedAfterAnOwnAxisRotation) {
    eng::Transform& t = e().createObject("o")->transform();
    t.setLocalEulerAngles({180, 0, 0}); // same rotation as (0, 180, 180)
    // Turning about its own axis changes the rotation, so the angles that were set no longer
    // describe it and the read-back has to be worked out from the quaternion.
    t.rotate({0, 0, 10});
    const eng::Vec3 r = t.localEulerAngles();
    // Whatever triple comes back, it is in range and gives the same rotation.
    for (float v : {r.x, r.y, r.z}) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 360.0f);
    }
    // An own-axis turn multiplies on the right. Swapping the factors would describe a turn about
    // the parent's axis.
    const eng::Quat expect = eng::math::fromEuler({180, 0, 0}) * eng::math::fromEuler({0, 0, 10});
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared. It is 1 when both turn things alike.
    EXPECT_NEAR(std::abs(glm::dot(eng::math::fromEuler(r), expect)), 1.0f, 1e-4f);
}

TEST_F(TransformTest, EulerDecompositionRoundTrips) {
    for (eng::Vec3 d : {eng::Vec3(10, 20, 30), eng::Vec3(80, 300, 5), eng::Vec3(350, 45, 190)}) {
        const eng::Vec3 back = eng::math::toEuler(eng::math::fromEuler(d));
        // Rotations are compared, not angles, because different triples can describe one rotation
        // and toEuler may return another than the one put in.
        EXPECT_NEAR(std::abs(glm::dot(eng::math::fromEuler(back), eng::math::fromEuler(d))), 1.0f, 1e-5f);
    }
    // Rotation order: Z first, then X, then Y. Turning 90 about y maps forward to right.
    expectVec(eng::math::fromEuler({0, 90, 0}) * eng::Vec3(0, 0, 1), {1, 0, 0});
    expectVec(eng::math::fromEuler({0, 0, 90}) * eng::Vec3(1, 0, 0), {0, 1, 0});
}

TEST_F(TransformTest, WorldAndLocalSpaces) {
    eng::Object* parent = e().createObject("p");
    eng::Object* child = e().createObject("c", parent);
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalScale({2, 2, 2});
    parent->transform().setLocalEulerAngles({0, 0, 90});
    child->transform().setLocalPosition({1, 0, 0});
    // Scale, then rotation, then offset: (1, 0, 0) grows to (2, 0, 0), turns to (0, 2, 0) and
    // lands on (10, 2, 0).
    expectVec(child->transform().position(), {10, 2, 0});
    expectVec(child->transform().lossyScale(), {2, 2, 2});
    expectVec(child->transform().right(), {0, 1, 0});
    // This is the parent's own position in the world, so the local position must come out as zero.
    child->transform().setPosition({10, 0, 0});
    expectVec(child->transform().localPosition(), {0, 0, 0});
    expectVec(parent->transform().inverseTransformPoint(parent->transform().transformPoint({3, 4, 5})),
              {3, 4, 5});
    // Own-axis translate follows the rotation.
    child->transform().translate({1, 0, 0});
    // The child's right points along world y, and the step is one world unit: the parent's scale
    // of 2 does not stretch it.
    expectVec(child->transform().position(), {10, 1, 0});
    // Re-parenting keeps local values unless asked otherwise.
    child->setParent(nullptr);
    // One world unit along the parent's doubled x axis was stored as 0.5 locally. Without a parent
    // that same 0.5 is read as the world position.
    expectVec(child->transform().position(), {0.5f, 0, 0});
    eng::Object* c2 = e().createObject("c2", parent);
    c2->transform().setLocalPosition({1, 0, 0});
    // Passing true keeps the world placement, so the local values are rewritten: the position
    // becomes (10, 2, 0) and the scale takes over the parent's 2.
    c2->setParent(nullptr, true);
    expectVec(c2->transform().position(), {10, 2, 0});
    expectVec(c2->transform().localScale(), {2, 2, 2});
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    eng::Transform& t = e().createObject("o")->transform();
    t.setPosition({0, 0, 0});
    t.lookAt({5, 0, 0});
    expectVec(t.forward(), {1, 0, 0});
    expectVec(t.up(), {0, 1, 0});
    // An up along the look direction leaves the roll free, not undefined.
    t.lookAt({0, 0, 5}, {0, 0, 1});
    expectVec(t.forward(), {0, 0, 1});
    // The roll is open here, so up is only required to be perpendicular to forward. A NaN would
    // fail this check too.
    EXPECT_NEAR(glm::dot(t.up(), t.forward()), 0, 1e-5);
}

} // namespace

namespace {

// Angles set one way, then the transform is moved about; the read-back is exact while the rotation
// is still the one the angles produced, and a decomposition in [0, 360) otherwise.
class EulerAfterMoveTest : public quiz::test::EngineFixture {};

TEST_F(EulerAfterMoveTest, AnglesSurviveWhateverKeepsTheirRotation) {
    using Move = std::function<eng::Object*(eng::Engine&, eng::Object*)>; // returns the object to read
    const Move none = [](eng::Engine&, eng::Object* o) { return o; };
    // The new parent is turned, but the local values are kept, so the local angles must come back
    // as they were set.
    const Move underOther = [](eng::Engine& e, eng::Object* o) {
        eng::Object* other = e.createObject("other");
        other->transform().setLocalEulerAngles({0, 30, 0});
        o->setParent(other);
        return o;
    };
    // Returns the copy and not the original, so the test reads whether the remembered angles were
    // carried over to it.
    const Move copy = [](eng::Engine& e, eng::Object* o) { return e.instantiate(o); };
    const Move ownAxis = [](eng::Engine&, eng::Object* o) {
        o->transform().rotate({0, 0, 10});
        return o;
    };
    // Keeping the world rotation under a parent turned by 45 about z forces a new local rotation,
    // 100 - 45 = 55 about z, so the angles that were set no longer apply.
    const Move keepWorld = [](eng::Engine& e, eng::Object* o) {
        eng::Object* other = e.createObject("turned");
        other->transform().setLocalEulerAngles({0, 0, 45});
        o->setParent(other, true);
        return o;
    };
    struct Case {
        const char* what;
        eng::Vec3 set;
        bool world; // set and read as world angles of a child of a rotated parent
        Move move;
        bool exact; // read back exactly as set (wrapped); else decomposed from the rotation now
    };
    // An exact row expects the wrapped input: {-90, 725, -1} must read {270, 5, 359}. The 180
    // about x is a sharp probe, since it is the same rotation as (0, 180, 180).
    const Case cases[] = {
        {"re-parent keeping the local values", {180, 0, 0}, false, underOther, true},
        {"copy by instantiate", {0, 0, 100}, false, copy, true},
        {"world angles on a child", {180, 0, 0}, true, none, true},
        {"angles beyond 360 and below 0", {-90, 725, -1}, false, none, true},
        {"own-axis rotation", {180, 0, 0}, false, ownAxis, false},
        {"re-parent keeping the world rotation", {0, 0, 100}, false, keepWorld, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Object* parent = e().createObject("parent");
        // The turn makes world and local angles differ in the row that uses this parent, so mixing
        // up the two would show.
        parent->transform().setLocalEulerAngles({0, 0, 30});
        eng::Object* o = e().createObject("o", c.world ? parent : nullptr);
        if (c.world)
            o->transform().setEulerAngles(c.set);
        else
            o->transform().setLocalEulerAngles(c.set);
        // Read from the object the move returns, because a copy is a different object from o.
        const eng::Transform& t = c.move(e(), o)->transform();
        const eng::Vec3 got = c.world ? t.eulerAngles() : t.localEulerAngles();
        if (c.exact) {
            const eng::Vec3 want = eng::math::wrap360(c.set);
            // Compared without a tolerance on purpose: angles rebuilt from a quaternion would be
            // off by rounding, while remembered ones match to the bit.
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
            EXPECT_EQ(got.z, want.z);
            continue;
        }
        for (float a : {got.x, got.y, got.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        // Taken after the move, so the decomposed angles are held against the rotation the object
        // has now.
        const eng::Quat now = c.world ? t.rotation() : t.localRotation();
        EXPECT_NEAR(std::abs(glm::dot(eng::math::fromEuler(got), now)), 1.0f, 1e-4f);
    }
}

} // namespace
