// The character controller's moves: stopped just short of solid colliders, never by triggers, hit
// areas or what it already touches; and its capsule in trigger contacts.
#include "engine/physics/CharacterController.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Geometry.h"
#include "engine/ui/UIRoot.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using eng::Vec3;

// Moves a capsule of radius 0.5 along x towards one obstacle at a time and checks where it ends
// and whether move reports a stop. The values name the obstacles that place builds, mostly around
// x = 3, so one table of cases can cover solid boxes and the kinds a move passes through. Two
// further tests use the same helpers: one checks the gap left before a tilted box, the other the
// trigger hooks heard by a box the capsule enters.
enum class Obstacle { None, SolidBox, ThinWall, TriggerBox, UnderUiRoot, AroundTheStart, OwnChild };

class CharacterControllerTest : public quiz::test::EngineFixture {
protected:
    eng::CharacterController* controllerAt(Vec3 at) {
        eng::Object* o = e().createObject("Hero");
        o->transform().setPosition(at);
        return o->addComponent<eng::CharacterController>(); // radius 0.5, height 2
    }
    // The position is set in world space after parenting, so a crate under a scaled or moved
    // parent still stands at the given point. The size is in the object's own units and does scale
    // with the parent.
    eng::BoxCollider* boxAt(Vec3 at, Vec3 size, eng::Object* parent = nullptr) {
        eng::Object* o = e().createObject("Crate", parent);
        o->transform().setPosition(at);
        auto* b = o->addComponent<eng::BoxCollider>();
        b->size = size;
        return b;
    }
    void place(Obstacle what, eng::CharacterController* hero) {
        const Vec3 unit(1);
        switch (what) {
        case Obstacle::None:
            break;
        case Obstacle::SolidBox:
            boxAt({3, 0, 0}, unit);
            break;
        case Obstacle::ThinWall:
            // No thickness along x: a check of the end position alone would miss it, since a move
            // of 10 ends far behind the wall.
            boxAt({3, 0, 0}, {0, 4, 4});
            break;
        case Obstacle::TriggerBox:
            boxAt({3, 0, 0}, unit)->isTrigger = true;
            break;
        case Obstacle::UnderUiRoot: {
            eng::Object* root = e().createObject("UI Root");
            root->addComponent<ui::UIRoot>();
            // The root scales its tree to layout units (1/640 of a world unit here): a box of one world unit.
            boxAt({3, 0, 0}, unit * 640.0f, e().createObject("Panel", root));
            break;
        }
        case Obstacle::AroundTheStart:
            boxAt({0, 0, 0}, unit);
            break;
        case Obstacle::OwnChild:
            // Parented to the hero, the box travels with it and must not block its own carrier.
            boxAt({3, 0, 0}, unit, &hero->object());
            break;
        }
    }
};

TEST_F(CharacterControllerTest, AMoveStopsJustShortOfWhatItWouldTouchNew) {
    struct Case {
        const char* name;
        Obstacle obstacle;
        Vec3 delta;
        bool stopped;
        float endX; // stopped: within 1e-4 short of it
    };
    // The stopped ends follow from the radius: the unit box at 3 has its face at 2.5, so the
    // centre stops at 2.5 - 0.5 = 2. The thin wall's face is at 3, which gives 2.5. A move of 1.5
    // brings the capsule's front to 2, still short of the box.
    const Case cases[] = {
        {"into a box", Obstacle::SolidBox, {5, 0, 0}, true, 2.0f},
        {"short of a box", Obstacle::SolidBox, {1.5f, 0, 0}, false, 1.5f},
        {"through a thin wall in one move", Obstacle::ThinWall, {10, 0, 0}, true, 2.5f},
        {"through a trigger", Obstacle::TriggerBox, {5, 0, 0}, false, 5},
        {"through a hit area under a UI root", Obstacle::UnderUiRoot, {5, 0, 0}, false, 5},
        {"out of a box it starts in", Obstacle::AroundTheStart, {3, 0, 0}, false, 3},
        {"past a box of its own", Obstacle::OwnChild, {5, 0, 0}, false, 5},
        {"nowhere", Obstacle::SolidBox, {0, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        // Set up again for each case, since the expected ends hold only if no obstacle of an
        // earlier row stands in the way.
        SetUp();
        eng::CharacterController* hero = controllerAt(Vec3(0));
        place(c.obstacle, hero);
        frame(0);
        // The return value says whether something cut the move short, so the zero move beside a
        // box gives false.
        EXPECT_EQ(hero->move(c.delta), c.stopped) << c.name;
        const Vec3 at = hero->transform().position();
        // A stop may fall up to 1e-4 short of the contact point but never beyond it; a free move
        // must cover its full delta.
        if (c.stopped) {
            EXPECT_LE(at.x, c.endX) << c.name;
            EXPECT_GE(at.x, c.endX - 1e-4f) << c.name;
        } else {
            EXPECT_FLOAT_EQ(at.x, c.endX) << c.name;
        }
        EXPECT_FLOAT_EQ(at.y, 0) << c.name;
    }
}

TEST_F(CharacterControllerTest, AStoppedMoveEndsClearOfTheBox) {
    eng::CharacterController* hero = controllerAt({0, 0.3f, 0});
    eng::BoxCollider* crate = boxAt({2, 1.7f, 0.4f}, {1, 1, 1});
    // Tilted, raised and set off sideways, the crate has no simple contact distance to write down,
    // so the end is judged by overlap tests instead of a coordinate.
    crate->transform().setLocalEulerAngles({0, 0, 30});
    frame(0);
    ASSERT_TRUE(hero->move({4, 0, 0}));
    // Both shapes are taken after the move, so they describe where the capsule ended.
    const eng::Collider::Shape h = hero->worldShape(), b = crate->worldShape();
    EXPECT_FALSE(eng::Geometry::overlap(h, b));
    // Pushed 1e-4 further along the move, the capsule does overlap: the gap left is smaller than
    // that.
    EXPECT_TRUE(eng::Geometry::overlap(eng::Geometry::moved(h, {1e-4f, 0, 0}), b));
}

// Writes the trigger hooks its object hears.
class Listener : public eng::Component {
    ENG_COMPONENT(Listener, eng::Component)
public:
    std::vector<std::string> heard;

protected:
    // The three hooks write to one list, so a test can compare their order as well as their
    // number, and an unexpected exit would show too.
    void onTriggerEnter(eng::Collider& other) override { heard.push_back("Enter " + other.object().name()); }
    void onTriggerStay(eng::Collider& other) override { heard.push_back("Stay " + other.object().name()); }
    void onTriggerExit(eng::Collider& other) override { heard.push_back("Exit " + other.object().name()); }
};

TEST_F(CharacterControllerTest, ItsCapsuleEnteringATriggerBoxTellsThatBox) {
    eng::CharacterController* hero = controllerAt(Vec3(0));
    eng::BoxCollider* zone = boxAt({3, 0, 0}, Vec3(1));
    zone->isTrigger = true;
    auto* listener = zone->object().addComponent<Listener>();
    frame(0);
    hero->move({2.1f, 0, 0}); // 0.1 into the box's face at 2.5
    frame(0.02f);
    // One frame after the move brings both Enter and Stay, in that order. The frame before the
    // move adds nothing, because the capsule's front was then at 0.5, far from the zone.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Enter Hero", "Stay Hero"}));
}

} // namespace
