// Overlaps of every pair of shapes as the objects' world matrices place them, touching included, and
// the round shapes' ray casts.
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using eng::Vec3;

enum class Kind { Box, Sphere, Capsule };

struct Body {
    Kind kind;
    // Unused parts are 0. A capsule's height includes both caps: radius 0.5 and height 2 leave a
    // middle line from y = -0.5 to 0.5.
    Vec3 size; // box: size; sphere: (radius); capsule: (radius, height)
    Vec3 position{0, 0, 0};
    // In degrees.
    Vec3 euler{0, 0, 0};
    Vec3 scale{1, 1, 1};
    Vec3 parentScale{1, 1, 1};
};

Body box(Vec3 size, Vec3 at = Vec3(0), Vec3 euler = Vec3(0)) { return {Kind::Box, size, at, euler}; }
Body sphere(float radius, Vec3 at) { return {Kind::Sphere, Vec3(radius, 0, 0), at}; }
Body capsule(float radius, float height, Vec3 at) { return {Kind::Capsule, Vec3(radius, height, 0), at}; }
// Changes and returns its own copy, so calls can be nested inside a table entry.
Body scaled(Body b, Vec3 scale) {
    b.scale = scale;
    return b;
}
Body underParentScaled(Body b, Vec3 parentScale) {
    b.parentScale = parentScale;
    return b;
}

class ShapeOverlapTest : public quiz::test::EngineFixture {
protected:
    // Builds a parent and a child for each body and adds the collider that fits its kind; a
    // CharacterController serves as the capsule. The one case with a scaled parent sits at the
    // origin, so that scale alters its size but not its place.
    eng::Collider* make(const Body& b) {
        eng::Object* parent = e().createObject("Parent");
        parent->transform().setLocalScale(b.parentScale);
        eng::Object* o = e().createObject("Shape", parent);
        o->transform().setPosition(b.position);
        o->transform().setLocalEulerAngles(b.euler);
        o->transform().setLocalScale(b.scale);
        switch (b.kind) {
        case Kind::Box: {
            auto* c = o->addComponent<eng::BoxCollider>();
            c->size = b.size;
            return c;
        }
        case Kind::Sphere: {
            auto* c = o->addComponent<eng::SphereCollider>();
            c->radius = b.size.x;
            return c;
        }
        case Kind::Capsule: {
            auto* c = o->addComponent<eng::CharacterController>();
            c->radius = b.size.x;
            c->height = b.size.y;
            return c;
        }
        }
        // Reached only by a value outside the enum, as the three cases above all return.
        return nullptr;
    }
};

TEST_F(ShapeOverlapTest, EveryPairOfShapesOverlapsExactlyWhereTheyMeet) {
    struct Case {
        const char* name;
        Body a, b;
        bool overlap;
        // False makes no claim about the bounds; it just leaves that check out.
        bool boundsMeet = false; // shapes apart whose world bounds overlap: the narrow test decides
    };
    const Vec3 unit(1, 1, 1);
    // Factors that bring the diagonals to length 1: about 0.577 for a box corner and 0.707 for an
    // edge. So corner + diag * 0.499 lies exactly 0.499 from the corner, just within a sphere of
    // radius 0.5, and 0.501 lies just outside.
    const float d = 1 / std::sqrt(3.0f), e2 = 1 / std::sqrt(2.0f);
    const Vec3 corner(0.5f, 0.5f, 0.5f), diag(d, d, d), edge(0.5f, 0.5f, 0), edgeOut(e2, e2, 0);
    // Touching counts as overlap: two spheres of radius 0.5 meet at distance 1. A unit box turned
    // by 45 degrees reaches 0.707 along an axis, so two of them meet at 1.40 but not at 1.5. Where
    // scale is uneven a sphere takes the largest: 0.5 * 3 + 0.5 = 2 exceeds 1.9. The cap centre at
    // y = 0.5 is 0.99 from a sphere at (0.7, 1.2) and 1.02 from one at (0.72, 1.22), either side
    // of the summed radii of 1. A capsule of height 0.4 is shorter than its own width and acts as
    // a sphere of radius 0.5.
    const Case cases[] = {
        {"spheres apart", sphere(0.5f, Vec3(0)), sphere(0.5f, {1.01f, 0, 0}), false},
        {"spheres touching", sphere(0.5f, Vec3(0)), sphere(0.5f, {1, 0, 0}), true},
        {"sphere inside a sphere", sphere(2, Vec3(0)), sphere(0.1f, {0.5f, 0.2f, 0}), true},
        {"sphere touching a box face", box(unit), sphere(0.5f, {1, 0, 0}), true},
        {"sphere off a box face", box(unit), sphere(0.5f, {1.001f, 0, 0}), false},
        {"sphere at a box edge", box(unit), sphere(0.5f, edge + edgeOut * 0.499f), true},
        {"sphere off a box edge", box(unit), sphere(0.5f, edge + edgeOut * 0.501f), false, true},
        {"sphere at a box corner", box(unit), sphere(0.5f, corner + diag * 0.499f), true},
        {"sphere 1e-3 beyond a box corner", box(unit), sphere(0.5f, corner + diag * 0.501f), false, true},
        {"sphere inside a box", box(Vec3(4)), sphere(0.5f, {1, 1, 1}), true},
        {"boxes at 45 degrees, corners reaching", box(unit, Vec3(0), {0, 0, 45}),
         box(unit, {1.40f, 0, 0}, {0, 0, 45}), true},
        {"boxes at 45 degrees, bounds overlapping", box(unit, Vec3(0), {0, 0, 45}),
         box(unit, {1.2f, 1.2f, 0}, {0, 0, 45}), false, true},
        {"boxes whose ridges cross, apart", box(unit, Vec3(0), {0, 0, 45}),
         box(unit, {0, 1.5f, 0}, {45, 0, 0}), false},
        {"boxes whose ridges cross, meeting", box(unit, Vec3(0), {0, 0, 45}),
         box(unit, {0, 1.4f, 0}, {45, 0, 0}), true},
        {"boxes face to face", box(unit), box(unit, {1, 0, 0}), true},
        {"boxes apart", box(unit), box(unit, {1.01f, 0, 0}), false},
        {"box rotated about two axes into a box", box(unit, Vec3(0), {30, 0, 45}), box(unit, {1.2f, 0, 0}),
         true},
        {"box scaled by its parent", underParentScaled(box(unit), Vec3(2)), sphere(0.5f, {1.4f, 0, 0}), true},
        {"box unscaled, the same sphere", box(unit), sphere(0.5f, {1.4f, 0, 0}), false},
        {"sphere under a non-uniform scale", scaled(sphere(0.5f, Vec3(0)), {1, 3, 1}),
         sphere(0.5f, {1.9f, 0, 0}), true},
        {"flat box, sphere just over it", box({1, 1, 0}), sphere(0.5f, {0, 0, 0.499f}), true},
        {"flat box, sphere just clear", box({1, 1, 0}), sphere(0.5f, {0, 0, 0.501f}), false},
        {"flat box through a box", box({1, 1, 0}, Vec3(0), {90, 0, 0}), box(unit, {0, 0, 0.9f}), true},
        {"flat box beside a box", box({1, 1, 0}), box(unit, {0, 0, 0.501f}), false},
        {"flat boxes at 45 degrees in one plane, apart", box({1, 1, 0}, Vec3(0), {0, 0, 45}),
         box({1, 1, 0}, {1.2f, 1.2f, 0}, {0, 0, 45}), false, true},
        {"flat boxes crossing in one plane", box({1, 1, 0}), box({1, 1, 0}, {0.9f, 0.5f, 0}), true},
        {"capsule against a box's side", capsule(0.5f, 2, Vec3(0)), box(unit, {1, 0.3f, 0}), true},
        {"capsule clear of a box's side", capsule(0.5f, 2, Vec3(0)), box(unit, {1.01f, 0.3f, 0}), false},
        {"capsule beside its cap, a box", capsule(0.5f, 2, Vec3(0)), box(unit, {0.95f, 1.45f, 0}), false,
         true},
        {"capsule through a box", capsule(0.5f, 2, Vec3(0)), box({3, 0.1f, 3}), true},
        {"capsule against a sphere at its cap", capsule(0.5f, 2, Vec3(0)), sphere(0.5f, {0.7f, 1.2f, 0}),
         true},
        {"capsule clear of a sphere at its cap", capsule(0.5f, 2, Vec3(0)), sphere(0.5f, {0.72f, 1.22f, 0}),
         false, true},
        {"capsule touching a sphere on its side", capsule(0.5f, 2, Vec3(0)), sphere(0.5f, {1, 0.5f, 0}),
         true},
        {"short capsule is a sphere", capsule(0.5f, 0.4f, Vec3(0)), sphere(0.5f, {0, 1.01f, 0}), false},
        {"capsules side by side", capsule(0.5f, 2, Vec3(0)), capsule(0.5f, 2, {1, 0.5f, 0}), true},
        {"capsules cap to cap, apart", capsule(0.5f, 2, Vec3(0)), capsule(0.5f, 2, {0, 2.01f, 0}), false},
    };
    for (const Case& c : cases) {
        const eng::Collider::Shape a = make(c.a)->worldShape();
        const eng::Collider::Shape b = make(c.b)->worldShape();
        EXPECT_EQ(eng::Geometry::overlap(a, b), c.overlap) << c.name;
        // The answer must not depend on the order of the arguments, even for two different kinds
        // of shape.
        EXPECT_EQ(eng::Geometry::overlap(b, a), c.overlap) << c.name << " (swapped)";
        // Proves that the case really reaches the exact test. Had the bounds been apart, a rough
        // check alone could have given the right answer.
        if (c.boundsMeet) {
            EXPECT_TRUE(eng::Geometry::bounds(a).overlaps(eng::Geometry::bounds(b))) << c.name;
        }
    }
}

// A ray that starts inside a round shape reports no hit, although it would cross the surface on
// its way out.
TEST_F(ShapeOverlapTest, RoundShapesAreHitFromOutsideOnly) {
    struct Case {
        const char* name;
        Body shape;
        Vec3 origin, direction;
        float maxDistance;
        bool hit;
        // Checked only for hits; misses carry a 0 here.
        float distance;
    };
    // The distance runs to the near surface: a sphere of radius 1 at z = 5 is hit at 4, and so
    // missed with a limit of 3.9. Scaled by (0.5, 2, 1) its radius becomes 2 and the hit moves to
    // 3. From y = 3 down to the capsule's top at y = 1 it is 2. The inside cast starts at y = 0.8,
    // which is 0.3 from the cap centre at 0.5 and thus within the radius of 0.5.
    const Case cases[] = {
        {"sphere ahead", sphere(1, {0, 0, 5}), Vec3(0), {0, 0, 1}, 100, true, 4},
        {"sphere missed", sphere(1, {0, 0, 5}), {1.01f, 0, 0}, {0, 0, 1}, 100, false, 0},
        {"sphere beyond the distance", sphere(1, {0, 0, 5}), Vec3(0), {0, 0, 1}, 3.9f, false, 0},
        {"sphere behind", sphere(1, {0, 0, -5}), Vec3(0), {0, 0, 1}, 100, false, 0},
        {"sphere cast from inside", sphere(1, {0, 0, 5}), {0, 0, 5}, {0, 0, 1}, 100, false, 0},
        {"sphere scaled", scaled(sphere(1, {0, 0, 5}), {0.5f, 2, 1}), Vec3(0), {0, 0, 1}, 100, true, 3},
        {"capsule side", capsule(0.5f, 2, {0, 0, 5}), Vec3(0), {0, 0, 1}, 100, true, 4.5f},
        {"capsule cap from above", capsule(0.5f, 2, {0, 0, 5}), {0, 3, 5}, {0, -1, 0}, 100, true, 2},
        {"capsule cast from inside", capsule(0.5f, 2, {0, 0, 5}), {0, 0.8f, 5}, {0, 1, 0}, 100, false, 0},
    };
    for (const Case& c : cases) {
        eng::Collider* collider = make(c.shape);
        eng::Collider::Hit hit;
        // An assertion, so a wrong answer ends the test before the distance of a hit that never
        // happened is read.
        ASSERT_EQ(collider->raycast({c.origin, c.direction}, c.maxDistance, &hit), c.hit) << c.name;
        if (c.hit) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        }
    }
}

// The two radii and the two centres differ, so a value copied from the wrong component would show.
// No frame runs before the copy, so physics has changed nothing. A field added to one of these
// components needs a line both here and among the checks below.
TEST_F(ShapeOverlapTest, InstantiateCopiesTheFieldsOfShapesAndBodies) {
    eng::Object* o = e().createObject("Original");
    auto* ball = o->addComponent<eng::SphereCollider>();
    ball->center = {1, 2, 3};
    ball->radius = 0.25f;
    ball->isTrigger = true;
    auto* hero = o->addComponent<eng::CharacterController>();
    hero->center = {0, 1, 0};
    hero->radius = 0.3f;
    hero->height = 1.5f;
    auto* body = o->addComponent<eng::RigidBody>();
    body->mass = 3;
    body->drag = 0.5f;
    body->useGravity = false;
    body->isKinematic = true;

    eng::Object* copy = e().instantiate(o);
    const auto* ball2 = copy->getComponent<eng::SphereCollider>();
    const auto* hero2 = copy->getComponent<eng::CharacterController>();
    const auto* body2 = copy->getComponent<eng::RigidBody>();
    // Stops the test if a component is missing from the copy, as the checks below use all three
    // pointers.
    ASSERT_TRUE(ball2 && hero2 && body2);
    EXPECT_EQ(ball2->center, Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(ball2->radius, 0.25f);
    EXPECT_TRUE(ball2->isTrigger);
    EXPECT_EQ(hero2->center, Vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(hero2->radius, 0.3f);
    EXPECT_FLOAT_EQ(hero2->height, 1.5f);
    EXPECT_FLOAT_EQ(body2->mass, 3);
    EXPECT_FLOAT_EQ(body2->drag, 0.5f);
    EXPECT_FALSE(body2->useGravity);
    EXPECT_TRUE(body2->isKinematic);
}

} // namespace
