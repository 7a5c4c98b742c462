// Cameras: the conversions between world, screen and viewport, rays into box colliders, the main
// camera.
#include "engine/render/Camera.h"

#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

using eng::Vec3;

struct CameraCase {
    const char* name;
    bool orthographic;
    Vec3 position;
    Vec3 euler;
    // In fractions of the screen: {0, 0, 1, 1} is all of it, {0.25, 0.1, 0.5, 0.5} a part half as
    // wide and half as high.
    eng::Rect viewport;
};

class CameraRoundTrip : public EngineFixture, public ::testing::WithParamInterface<CameraCase> {
protected:
    // The projection and viewport are set after the component exists, so a conversion has to read
    // them when it is called and not when the camera is added.
    eng::Camera* make(const CameraCase& c) {
        eng::Object* o = e().createObject("Cam");
        o->transform().setLocalPosition(c.position);
        o->transform().setLocalEulerAngles(c.euler);
        auto* cam = o->addComponent<eng::Camera>();
        cam->orthographic = c.orthographic;
        cam->rect = c.viewport;
        return cam;
    }
};

TEST_P(CameraRoundTrip, WorldToScreenToWorldComesBack) {
    eng::Camera* cam = make(GetParam());
    // These points are in the camera's own space. Their z is therefore the depth in front of it,
    // however the case has placed and turned the camera.
    for (Vec3 p : {Vec3(0, 0, 10), Vec3(1.5f, -2, 7), Vec3(-3, 4, 25)}) {
        const Vec3 world = cam->transform().transformPoint(p); // in front of the camera
        const Vec3 screen = cam->worldToScreenPoint(world);
        // Screen z carries the depth in world units, not a normalized depth value. That is what
        // lets screenToWorldPoint undo the projection from the screen point alone.
        EXPECT_NEAR(screen.z, p.z, 1e-3);
        const Vec3 back = cam->screenToWorldPoint(screen);
        EXPECT_NEAR(glm::length(back - world), 0, 1e-3) << GetParam().name;
        const Vec3 vp = cam->worldToViewportPoint(world);
        EXPECT_NEAR(glm::length(cam->viewportToWorldPoint(vp) - world), 0, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraRoundTrip,
    ::testing::Values(CameraCase{"Ortho", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
                      CameraCase{
                          "OrthoTurnedInAViewport", true, {3, 1, -5}, {10, 30, 5}, {0.25f, 0.1f, 0.5f, 0.5f}},
                      CameraCase{"Perspective", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
                      CameraCase{"PerspectiveTurned", false, {2, 5, -8}, {20, -40, 0}, {0, 0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// A round trip cannot show an error that both directions share, so this test pins actual pixel
// positions.
TEST_F(EngineFixture, OrthographicCameraMapsItsViewOntoTheScreen) {
    auto* cam = e().createObject("Cam")->addComponent<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 640; // half the screen's 1280 pixels
    EXPECT_FLOAT_EQ(cam->aspect(), 720.0f / 1280.0f);
    // The view is 1280 units high on 1280 pixels, so one unit is one pixel, and the camera's axis
    // meets the screen at (360, 640). That gives x = 360 + 100 and y = 640 - 200, with y counted
    // upwards.
    const Vec3 s = cam->worldToScreenPoint({100, -200, 3});
    EXPECT_NEAR(s.x, 460, 1e-3);
    EXPECT_NEAR(s.y, 440, 1e-3);
    EXPECT_NEAR(s.z, 3, 1e-5);
}

TEST_F(EngineFixture, PerspectiveRayThroughAScreenPointHitsTheBoxThere) {
    auto* cam = e().createObject("Cam")->addComponent<eng::Camera>();
    cam->transform().setLocalPosition({0, 1, -10});
    eng::Object* boxObj = e().createObject("Box");
    boxObj->transform().setLocalPosition({2, 1, 5});
    boxObj->transform().setLocalScale({2, 2, 2});
    auto* box = boxObj->addComponent<eng::BoxCollider>(); // 2 x 2 x 2 in the world, front face at z 4

    // The box's centre lies 15 units in front of the eye and 2 to the right. Projecting it and
    // casting back through the pixel gives a slanted ray, which tests more than one along the axis
    // would.
    const Vec3 screen = cam->worldToScreenPoint({2, 1, 5});
    const eng::Ray ray = cam->screenPointToRay(screen);
    eng::Collider::Hit hit;
    ASSERT_TRUE(box->raycast(ray, 100, &hit));
    EXPECT_NEAR(hit.point.z, 4, 1e-3);
    // The front face is 14 units from the eye, so the ray has gone 2 * 14 / 15 = 1.867 sideways
    // there, which is 2 - 2/15.
    EXPECT_NEAR(hit.point.x, 2 - 2.0f / 15, 1e-3); // where the ray from the eye meets the front face
    // The distance counts from the ray's own origin, which need not be the eye.
    EXPECT_NEAR(hit.distance, glm::length(hit.point - ray.origin), 1e-3);

    // The maximum distance is a real limit: ending the ray 0.01 before the surface makes it miss.
    EXPECT_FALSE(box->raycast(ray, hit.distance - 0.01f));
    // The box spans x from 1 to 3, while this ray is already at 5 * 14 / 15 = 4.67 when it reaches
    // the front face.
    EXPECT_FALSE(box->raycast(cam->screenPointToRay(cam->worldToScreenPoint({5, 1, 5})), 100));
    box->setEnabled(false);
    EXPECT_FALSE(box->raycast(ray, 100));
    // With the near plane at the eye the ray still goes through the screen point.
    box->setEnabled(true);
    // At distance 0 the near point and the eye coincide, so a direction taken from one to the
    // other would have no length.
    cam->nearClipPlane = 0;
    EXPECT_TRUE(box->raycast(cam->screenPointToRay(screen), 100));
}

TEST_F(EngineFixture, MainCameraIsTheFirstEnabledOneFlaggedMain) {
    // Never flagged main, so it belongs in allCameras() but must not be returned by main().
    auto* plain = e().createObject("Plain")->addComponent<eng::Camera>();
    auto* first = e().createObject("First")->addComponent<eng::Camera>();
    auto* second = e().createObject("Second")->addComponent<eng::Camera>();
    first->isMain = second->isMain = true;
    EXPECT_EQ(eng::Camera::main(), first);
    first->setEnabled(false);
    EXPECT_EQ(eng::Camera::main(), second);
    // Switching off the object counts just like disabling the component, which was the way tried
    // on the first camera.
    second->object().setActive(false);
    // There is no falling back to an unflagged camera: the plain one is still enabled here, and
    // the answer is null all the same.
    EXPECT_EQ(eng::Camera::main(), nullptr);
    EXPECT_EQ(eng::Camera::allCameras(), (std::vector<eng::Camera*>{plain}));
}

// A camera's conversions after its placement changed: they must agree with a camera just made at the
// new world place, whose view nothing has been kept of yet.
struct CameraMove {
    const char* name;
    std::function<void(eng::Object& rig, eng::Object& cam, eng::Object& other)> change;
};

// googletest finds this by argument-dependent lookup and uses it to name the parameter in its
// messages; otherwise it would dump the struct's raw bytes.
void PrintTo(const CameraMove& m, std::ostream* os) { *os << m.name; }

class CameraFollowsItsTransform : public EngineFixture, public ::testing::WithParamInterface<CameraMove> {
protected:
    // Compares both directions and the rays, since each could rest on its own stale matrix. The
    // points are world points here, and only the agreement of the two cameras matters, not whether
    // a point is in view.
    static void expectSameView(const eng::Camera& got, const eng::Camera& want, const std::string& what) {
        for (Vec3 p : {Vec3(0, 0, 10), Vec3(1.5f, -2, 7), Vec3(-3, 4, 25)}) {
            EXPECT_NEAR(glm::distance(got.worldToViewportPoint(p), want.worldToViewportPoint(p)), 0, 1e-3)
                << what;
            const Vec3 vp{0.3f, 0.7f, 5};
            EXPECT_NEAR(glm::distance(got.viewportToWorldPoint(vp), want.viewportToWorldPoint(vp)), 0, 1e-3)
                << what;
            const eng::Ray a = got.viewportPointToRay(vp), b = want.viewportPointToRay(vp);
            EXPECT_NEAR(glm::distance(a.origin, b.origin), 0, 1e-3) << what;
            EXPECT_NEAR(glm::distance(a.direction, b.direction), 0, 1e-3) << what;
        }
    }
};

TEST_P(CameraFollowsItsTransform, ConversionsMatchAFreshCameraAtTheNewPlace) {
    for (bool orthographic : {false, true}) {
        eng::Object* rig = e().createObject("Rig");
        eng::Object* other = e().createObject("Other");
        // As a child of the rig the camera can change its world place without its own transform
        // being touched, which the rig cases depend on. It starts at (1, 2, -15).
        eng::Object* camObj = e().createObject("Cam", rig);
        rig->transform().setLocalPosition({1, 2, -20});
        // The quarter turn makes plain re-parenting change the camera's direction as well as its
        // position.
        other->transform().setLocalEulerAngles({0, 90, 0});
        camObj->transform().setLocalPosition({0, 0, 5});
        auto* cam = camObj->addComponent<eng::Camera>();
        cam->orthographic = orthographic;
        (void)cam->worldToViewportPoint({0, 0, 10}); // its view taken before the change

        GetParam().change(*rig, *camObj, *other);

        auto* fresh = e().createObject("Fresh")->addComponent<eng::Camera>();
        fresh->orthographic = orthographic;
        // The fresh camera has no parent, so the world position and rotation can be given to it as
        // local ones.
        fresh->transform().setLocalPosition(camObj->transform().position());
        fresh->transform().setLocalRotation(camObj->transform().rotation());
        expectSameView(*cam, *fresh, std::string(GetParam().name) + (orthographic ? ", ortho" : ""));
        // The camera hangs under the rig or under the other object, depending on the case, so both
        // are destroyed. The frame lets the removal happen before the second projection is tried.
        e().destroy(rig);
        e().destroy(other);
        e().destroy(&fresh->object());
        frame();
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, CameraFollowsItsTransform,
                         ::testing::Values(CameraMove{"Moved",
                                                      [](eng::Object&, eng::Object& c, eng::Object&) {
                                                          c.transform().translate({3, 0, 0});
                                                      }},
                                           CameraMove{"Turned",
                                                      [](eng::Object&, eng::Object& c, eng::Object&) {
                                                          c.transform().rotate({0, 25, 10});
                                                      }},
                                           CameraMove{"RigMoved",
                                                      [](eng::Object& r, eng::Object&, eng::Object&) {
                                                          // The camera's local offset of (0, 0, 5) stays, so
                                                          // its world place becomes (-4, 0, 5).
                                                          r.transform().setLocalPosition({-4, 0, 0});
                                                      }},
                                           CameraMove{"RigTurned",
                                                      [](eng::Object& r, eng::Object&, eng::Object&) {
                                                          // The camera sits 5 units off the rig's origin, so
                                                          // this swings it to a new position and also turns
                                                          // it.
                                                          r.transform().setLocalEulerAngles({15, 30, 0});
                                                      }},
                                           CameraMove{"ReParented", [](eng::Object&, eng::Object& c,
                                                                       eng::Object& o) { c.setParent(&o); }},
                                           CameraMove{"ReParentedKeepingItsPlace",
                                                      [](eng::Object&, eng::Object& c, eng::Object& o) {
                                                          // The flag keeps the world placement, so here the
                                                          // parent and the local values change while the view
                                                          // must stay as it was.
                                                          c.setParent(&o, true);
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The engine's list of cameras as cameras come and go: main() and allCameras() follow at once, and a
// camera enabled again keeps its place in creation order.
TEST_F(EngineFixture, CameraListFollowsEnableDisableDestroyAndCopies) {
    auto* first = e().createObject("First")->addComponent<eng::Camera>();
    auto* second = e().createObject("Second")->addComponent<eng::Camera>();
    first->isMain = second->isMain = true;
    eng::Object* rig = e().createObject("Rig");
    // Not flagged main, so it shows up only in the full list, and it comes and goes with its
    // parent, the rig.
    auto* inner = e().createObject("Inner", rig)->addComponent<eng::Camera>();
    struct Step {
        const char* name;
        std::function<void()> change;
        // The expected values are functions because they are asked for after the change: the copy
        // does not exist yet when the table is built.
        std::function<eng::Camera*()> main;
        std::function<std::vector<eng::Camera*>()> all;
    };
    // The lambdas hold this by reference; it stays null until the "second copied" step fills it.
    eng::Camera* copied = nullptr;
    const Step steps[] = {
        {"start", [] {}, [&] { return first; },
         [&] {
             return std::vector<eng::Camera*>{first, second, inner};
         }},
        {"first disabled", [&] { first->setEnabled(false); }, [&] { return second; },
         [&] {
             return std::vector<eng::Camera*>{second, inner};
         }},
        {"first enabled again", [&] { first->setEnabled(true); }, [&] { return first; },
         [&] {
             // Back at the front, not appended behind the inner camera.
             return std::vector<eng::Camera*>{first, second, inner};
         }},
        {"rig off", [&] { rig->setActive(false); }, [&] { return first; },
         [&] {
             return std::vector<eng::Camera*>{first, second};
         }},
        {"rig on", [&] { rig->setActive(true); }, [&] { return first; },
         [&] {
             return std::vector<eng::Camera*>{first, second, inner};
         }},
        {"first destroyed",
         [&] {
             // Destroying takes effect with the frame. From here on the first pointer is stale, so
             // no later step may use it.
             e().destroy(&first->object());
             frame();
         },
         [&] { return second; },
         [&] {
             return std::vector<eng::Camera*>{second, inner};
         }},
        {"second copied", [&] { copied = e().instantiate(&second->object())->getComponent<eng::Camera>(); },
         [&] { return second; },
         [&] {
             // The copy carries the main flag along, but the second camera was made earlier and
             // stays main until its component is destroyed.
             return std::vector<eng::Camera*>{second, inner, copied};
         }},
        {"second's camera destroyed",
         [&] {
             // Only the component is destroyed this time; its object stays.
             e().destroy(second);
             frame();
         },
         [&] { return copied; },
         [&] {
             return std::vector<eng::Camera*>{inner, copied};
         }},
    };
    // Each step starts from the state the one before it left, so the steps cannot be reordered or
    // run alone.
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(eng::Camera::main(), s.main()) << s.name;
        EXPECT_EQ(eng::Camera::allCameras(), s.all()) << s.name;
    }
}

} // namespace
} // namespace quiz::test
