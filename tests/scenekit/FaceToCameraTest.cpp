// FaceToCamera in the real menu scene, turning with the world's yaw scaled by its depth, and nothing
// outside it; Billboard turning its back to a target.
#include "scenekit/FaceToCamera.h"

#include "menus/GameMenu.h"
#include "menus/MenuWorld.h"
#include "scenekit/Billboard.h"
#include "scenes/GameMenuScene.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::Vec3;

// Sets the world's yaw in its late update, which runs before the FaceToCamera made after it.
class WorldTilter : public eng::Component {
    // Stands in for whatever else turns the world, giving the test an exact yaw on every frame.
    ENG_COMPONENT(WorldTilter, eng::Component)
public:
    eng::Object* world = nullptr;
    float yaw = 0;

protected:
    void lateUpdate() override { world->transform().setEulerAngles({0, yaw, 0}); }
};

// The expected yaw is the world's yaw times -z / 50, wrapped into [0, 360). At depth -100 the rate
// is 2, so 10 gives 20 and -4 gives -8, read back as 352. At -75 it is 1.5, so -4 gives 354 and 6
// gives 9.
struct TiltCase {
    const char* name;
    float z, yaw;
    float want; // the object's yaw as read back, in [0, 360)
};

// Makes a failure report show the case's name in place of its raw bytes.
void PrintTo(const TiltCase& c, std::ostream* os) { *os << c.name; }

class FaceToCameraInMenu : public EngineFixture, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(FaceToCameraInMenu, TurnsWithTheWorldScaledByDepth) {
    const TiltCase& c = GetParam();
    e().loadScene(GameMenuScene::kSceneName);
    // Lets the scene come up before the hub is looked up.
    frames(2);
    GameMenu* hub = GameMenu::Instance();
    ASSERT_NE(hub, nullptr);
    // This object has to be created before the face: its late update must set the yaw first, or
    // the face would read the world's earlier angle.
    auto* tilter = e().createObject("Tilter")->addComponent<WorldTilter>();
    tilter->world = hub->menuWorld->worldObj.get();
    tilter->yaw = c.yaw;
    eng::Object* o = e().createObject("Face");
    o->transform().setPosition({0, 0, c.z});
    // Pitch and roll start away from 0, so the checks below can show that only the yaw is
    // replaced.
    o->transform().setEulerAngles({10, 0, 20});
    auto* face = o->addComponent<FaceToCamera>();
    frame();
    // The rate comes from the object's own depth: z = -75 gives 75 / 50 = 1.5.
    EXPECT_FLOAT_EQ(face->rotateRate, -c.z / 50);
    const Vec3 euler = o->transform().eulerAngles();
    EXPECT_NEAR(euler.y, c.want, 1e-3);
    EXPECT_NEAR(euler.x, 10, 1e-3);
    EXPECT_NEAR(euler.z, 20, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Tilts, FaceToCameraInMenu,
                         ::testing::Values(TiltCase{"TwiceAtDepth100", -100, 10, 20},
                                           TiltCase{"TwiceLeftAtDepth100", -100, -4, 352},
                                           TiltCase{"LeftTiltAtDepth75StaysLeft", -75, -4, 354},
                                           TiltCase{"RightTiltAtDepth75", -75, 6, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

// A bare engine without the menu scene. The depth of -100 would give a rate of 2 in the menu; here
// the rate stays 0 and the yaw of 33 is left as it was.
TEST(FaceToCameraOutsideMenu, DoesNothing) {
    eng::Engine e(headlessConfig());
    eng::Object* o = e.createObject("Face");
    o->transform().setPosition({0, 0, -100});
    o->transform().setEulerAngles({0, 33, 0});
    auto* face = o->addComponent<FaceToCamera>();
    e.step(1.0f / 60);
    EXPECT_EQ(face->rotateRate, 0);
    EXPECT_NEAR(o->transform().eulerAngles().y, 33, 1e-4);
}

struct BillboardCase {
    Vec3 at, target;
};

class BillboardBack : public EngineFixture, public ::testing::WithParamInterface<BillboardCase> {};

// Compares directions, not angles, since roll about the forward axis doesn't matter here.
TEST_P(BillboardBack, ForwardPointsAwayFromTheTarget) {
    eng::Object* o = e().createObject("Board");
    o->transform().setPosition(GetParam().at);
    eng::Object* target = e().createObject("Target");
    target->transform().setPosition(GetParam().target);
    o->addComponent<Billboard>()->lookTarget = target;
    frames(2);
    // The unit vector from the target to the board. For a board at the origin and a target at (0,
    // 0, 5) it is (0, 0, -1), and the dot product reaches 1 only when forward points the same way.
    const Vec3 away = glm::normalize(GetParam().at - GetParam().target);
    const Vec3 forward = o->transform().forward();
    EXPECT_NEAR(glm::dot(forward, away), 1, 1e-4) << forward.x << " " << forward.y << " " << forward.z;
}

INSTANTIATE_TEST_SUITE_P(Positions, BillboardBack,
                         ::testing::Values(BillboardCase{{0, 0, 0}, {0, 0, 5}},
                                           BillboardCase{{0, 0, 0}, {0, 0, -5}},
                                           BillboardCase{{1, 2, 3}, {4, 2, 3}},
                                           BillboardCase{{0, 0, 0}, {3, 4, -2}},
                                           BillboardCase{{-2, 1, 0}, {-2, -5, 0.5f}}));

// A plain TEST_F on the parameterised fixture runs once and must not call GetParam, which has no
// value here.
TEST_F(BillboardBack, ATargetOnTheObjectOrNoneChangesNothing) {
    eng::Object* o = e().createObject("Board");
    o->transform().setPosition({1, 1, 1});
    o->transform().setEulerAngles({0, 30, 0});
    auto* board = o->addComponent<Billboard>();
    frame();
    EXPECT_NEAR(o->transform().eulerAngles().y, 30, 1e-4) << "no target";
    board->lookTarget = e().createObject("Target");
    // With both at the same point the direction between them has no length and can't be
    // normalised, so the board has to keep its yaw of 30.
    board->lookTarget->transform().setPosition({1, 1, 1});
    frames(3);
    EXPECT_NEAR(o->transform().eulerAngles().y, 30, 1e-4);
}

} // namespace
} // namespace quiz::test
