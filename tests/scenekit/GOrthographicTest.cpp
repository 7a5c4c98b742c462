// Orthographic fit: the size from the orientation and the fill type, and the objects pinned to the
// view's edges and corners when the component is created.
#include "scenekit/GOrthographic.h"

#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::Vec3;
using Fixed = GOrthographic::FixedType;

// Puts a Camera and a GOrthographic on one object inside a batch, sets the fields, and reads the
// results once endBatch has returned, with no frame run before the first checks. The size rows
// build an engine of their own, because the screen size goes in through the engine's config; the
// other tests use the fixture's engine. Fields are set after addComponent but before endBatch, so
// the component has to work from what it holds when the batch closes.
struct FitCase {
    const char* name;
    int width, height;
    Fixed type;
    float fixedSize;
    float size;
};

// gtest finds this by argument type and prints the row's name in a failure instead of the struct's
// raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class OrthoFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(OrthoFit, SizeFollowsOrientationAndFillType) {
    const FitCase& c = GetParam();
    eng::EngineConfig config = headlessConfig();
    config.screenWidth = c.width;
    config.screenHeight = c.height;
    eng::Engine engine(config);
    engine.beginBatch();
    eng::Object* o = engine.createObject("Cam");
    auto* cam = o->addComponent<eng::Camera>();
    // Differs from the other rows' sizes, so the two square rows can show that the component
    // leaves the size as it was.
    cam->orthographicSize = 3;
    auto* fit = o->addComponent<GOrthographic>();
    fit->fixedType = c.type;
    fit->fixedSize = c.fixedSize;
    engine.endBatch();

    EXPECT_TRUE(cam->orthographic);
    EXPECT_NEAR(cam->orthographicSize, c.size, 1e-4f);
    // Without the cast this would be an integer division, giving 0 for 720 / 1280. At size 5 the
    // left edge is then -5 * 0.5625 = -2.8125.
    const float aspect = static_cast<float>(c.width) / c.height;
    EXPECT_NEAR(fit->getLeftBottom().x, -c.size * aspect, 1e-4f);
    EXPECT_NEAR(fit->getRightTop().y, c.size, 1e-4f);
    EXPECT_NEAR(fit->getWidth(), 2 * c.size * aspect, 1e-4f);
    EXPECT_NEAR(fit->getHeight(), 2 * c.size, 1e-4f);
}

// Filling the height takes half the fixed size, 10 / 2 = 5. The width rows scale by long side over
// short side first: 9 * 1280 / 720 / 2 = 8, and 10 * 2 / 2 = 10.
INSTANTIATE_TEST_SUITE_P(
    Screens, OrthoFit,
    ::testing::Values(FitCase{"FillHeightPortrait", 720, 1280, Fixed::FillHeight, 10, 5},
                      FitCase{"FillHeightLandscape", 1280, 720, Fixed::FillHeight, 10, 5},
                      FitCase{"FillWidthHalfAspect", 640, 1280, Fixed::FillWidth, 10, 10},
                      FitCase{"FillWidthPortrait", 720, 1280, Fixed::FillWidth, 9, 8},
                      FitCase{"FillWidthLandscape", 1280, 640, Fixed::FillWidth, 10, 10},
                      FitCase{"SquareKeepsFillWidth", 800, 800, Fixed::FillWidth, 10, 3},
                      FitCase{"SquareKeepsFillHeight", 800, 800, Fixed::FillHeight, 10, 3}),
    [](const auto& info) { return std::string(info.param.name); });

class OrthoAlign : public EngineFixture {};

// Expected values are the camera's position plus or minus half the view: x 1 - 2.8125 = -1.8125, y
// 2 + 5 = 7. An edge centres the target on the other axis, so Top has the camera's x of 1.
TEST_F(OrthoAlign, TargetsArePinnedToTheViewOnceWhenCreated) {
    // 720 x 1280 with a fixed width of 5.625: size 5, the view spans x +-2.8125 and y +-5.
    const std::pair<GOrthographic::Align, Vec3> cases[] = {
        {GOrthographic::Align::TopLeft, {-1.8125f, 7, 3}},
        {GOrthographic::Align::Top, {1, 7, 3}},
        {GOrthographic::Align::TopRight, {3.8125f, 7, 3}},
        {GOrthographic::Align::Left, {-1.8125f, 2, 3}},
        {GOrthographic::Align::Right, {3.8125f, 2, 3}},
        {GOrthographic::Align::BottomLeft, {-1.8125f, -3, 3}},
        {GOrthographic::Align::Bottom, {1, -3, 3}},
        {GOrthographic::Align::BottomRight, {3.8125f, -3, 3}},
    };
    e().beginBatch();
    eng::Object* camObj = e().createObject("Cam");
    camObj->transform().setPosition({1, 2, -10});
    camObj->addComponent<eng::Camera>();
    auto* fit = camObj->addComponent<GOrthographic>();
    fit->fixedSize = 5.625f;
    std::vector<eng::Object*> targets;
    for (const auto& [align, expected] : cases) {
        eng::Object* t = e().createObject("Pinned");
        // Away from all the expected x and y, so an axis that was not written shows up; z has to
        // stay 3 and not become the camera's -10.
        t->transform().setPosition({9, 9, 3});
        targets.push_back(t);
        fit->alignSettings.push_back({align, t});
    }
    // An entry without a target has to be passed over.
    fit->alignSettings.push_back({GOrthographic::Align::Top, nullptr});
    e().endBatch();

    for (size_t i = 0; i < targets.size(); ++i) {
        SCOPED_TRACE(i);
        const Vec3 p = targets[i]->transform().position();
        EXPECT_NEAR(p.x, cases[i].second.x, 1e-4f);
        EXPECT_NEAR(p.y, cases[i].second.y, 1e-4f);
        EXPECT_FLOAT_EQ(p.z, 3);
    }
    // Moving the camera afterwards must not drag the targets along: the first one is still at the
    // x it got at creation.
    camObj->transform().setPosition({50, 50, -10});
    frames(3);
    EXPECT_NEAR(targets[0]->transform().position().x, -1.8125f, 1e-4f);
}

TEST_F(OrthoAlign, WithoutACameraItSaysSo) {
    e().beginBatch();
    auto* fit = e().createObject("NoCam")->addComponent<GOrthographic>();
    e().endBatch();
    EXPECT_TRUE(e().log().contains("GOrthographic: no camera on [NoCam]"));
    EXPECT_FLOAT_EQ(fit->getWidth(), 0);
}

} // namespace
} // namespace quiz::test
