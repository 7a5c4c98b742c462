// Camera clipping: the clip camera must show exactly the part of the rectangle that lies on the
// target's screen, in the place where the target shows it, and nested clippers bound each other.
#include "scenekit/GCameraClipping.h"

#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::Rect;
using eng::Vec2;
using eng::Vec3;
using Align = GCameraClipping::Align;

// Places clipping rectangles before a fixed orthographic target and compares the resulting range
// and clip camera with hand-worked rectangles. Expected areas are given in world units: shownWorld
// turns the clip camera's view into such an area, and onScreen turns an area into the target's
// viewport units. A clipper is set up first and a frame is run before its results are read. A
// clippingRange is relative to the clipper's own position plus its origin, so nested cases must be
// shifted before they can be compared with the parent. The tolerance absorbs float rounding.
constexpr float kEps = 1e-4f;

// Failures are reported at these lines, not at the caller, so loops that call this add a
// SCOPED_TRACE to tell their cases apart.
void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, kEps);
    EXPECT_NEAR(got.y, want.y, kEps);
    EXPECT_NEAR(got.width, want.width, kEps);
    EXPECT_NEAR(got.height, want.height, kEps);
}

// The target: orthographic, size 5, full screen 720 x 1280, looking along +z from z = -10. Its view
// spans x in [-2.8125, 2.8125] and y in [-5, 5].
class ClippingFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Object* main = e().createObject("Main");
        main->transform().setPosition({0, 0, -10});
        target = main->addComponent<eng::Camera>();
        target->orthographic = true;
        // This is half the view's height. The full width is 10 * 720 / 1280 = 5.625, which puts
        // the side edges at 2.8125.
        target->orthographicSize = 5;
    }

    GCameraClipping* clipper(const std::string& name, eng::Object* parent, Vec3 localPosition, Vec2 size,
                             Align align = Align::MidCenter, Vec2 origin = {0, 0}) {
        // Creation and the field assignments share one batch, so the clipper has its target and
        // size by the time the batch ends.
        e().beginBatch();
        eng::Object* o = e().createObject(name, parent);
        o->transform().setLocalPosition(localPosition);
        auto* c = o->addComponent<GCameraClipping>();
        c->clippingTarget = target;
        c->clippingSize = size;
        c->clippingAlign = align;
        c->clippingOrigin = origin;
        e().endBatch();
        return c;
    }

    // The world rectangle the clip camera shows, at the depth of the plane z = 0.
    static Rect shownWorld(const eng::Camera& clip) {
        // Two opposite viewport corners describe the whole area only because the camera is not
        // turned.
        const Vec3 lo = clip.viewportToWorldPoint({0, 0, 10}), hi = clip.viewportToWorldPoint({1, 1, 10});
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    // Where the target draws a world rectangle on the screen (viewport units).
    Rect onScreen(const Rect& world) const {
        // For the area {-0.5, -1, 2, 4}, x becomes (-0.5 + 2.8125) / 5.625 = 0.411 and y becomes
        // (-1 + 5) / 10 = 0.4, with width 0.356 and height 0.4.
        const Vec3 lo = target->worldToViewportPoint({world.x, world.y, 0});
        const Vec3 hi = target->worldToViewportPoint({world.x + world.width, world.y + world.height, 0});
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    eng::Camera* target = nullptr;
};

struct VisibleCase {
    const char* name;
    Vec3 position;
    Vec2 size;
    Rect visible; // the part of the rectangle inside the target's view, world units
};

void PrintTo(const VisibleCase& c, std::ostream* os) { *os << c.name; }

class ClipRectangle : public ClippingFixture, public ::testing::WithParamInterface<VisibleCase> {};

TEST_P(ClipRectangle, ShowsTheVisiblePartWhereTheTargetShowsIt) {
    const VisibleCase& c = GetParam();
    GCameraClipping* clip = clipper("Clip", nullptr, c.position, c.size);
    frame();
    ASSERT_TRUE(clip->clippingCamera);
    const eng::Camera& cam = *clip->clippingCamera;
    // Screen place and world content are checked separately: a camera with the right viewport but
    // the wrong position or size would draw the content shifted or scaled.
    expectRect(cam.rect, onScreen(c.visible));
    expectRect(shownWorld(cam), c.visible);
    EXPECT_NEAR(cam.orthographicSize, c.visible.height / 2, kEps);
}

// Each visible part is the rectangle cut at the view's edges. OverLeftEdge spans x from -3.5 to
// -1.5 and is cut at -2.8125, leaving 1.3125. OverTopRightCorner spans x 1 to 3 and y 3.5 to 5.5,
// leaving 1.8125 by 1.5.
INSTANTIATE_TEST_SUITE_P(
    Placements, ClipRectangle,
    ::testing::Values(VisibleCase{"WhollyOnScreen", {0.5f, 1, 0}, {2, 4}, {-0.5f, -1, 2, 4}},
                      VisibleCase{"OverLeftEdge", {-2.5f, 0, 0}, {2, 4}, {-2.8125f, -2, 1.3125f, 4}},
                      VisibleCase{"OverRightEdge", {2.5f, 0, 0}, {2, 4}, {1.5f, -2, 1.3125f, 4}},
                      VisibleCase{"OverBottomEdge", {0, -4, 0}, {2, 4}, {-1, -5, 2, 3}},
                      VisibleCase{"OverTopRightCorner", {2, 4.5f, 0}, {2, 2}, {1, 3.5f, 1.8125f, 1.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClippingFixture, RectangleWhollyOffScreenGetsNoWidth) {
    // The rectangle spans x from -7 to -5, wholly left of the view's edge at -2.8125.
    GCameraClipping* clip = clipper("Clip", nullptr, {-6, 0, 0}, {2, 4});
    frame();
    EXPECT_NEAR(clip->clippingCamera->rect.width, 0, kEps);
}

TEST_F(ClippingFixture, AlignPutsTheChosenPointOnTheOrigin) {
    struct Case {
        Align align;
        Rect range;
    };
    // TopLeft hangs down and to the right of the origin, so y runs from -4 to 0. The last entry, a
    // value besides the nine aligns, gives an empty range.
    const Case cases[] = {
        {Align::TopLeft, {0, -4, 2, 4}},    {Align::TopCenter, {-1, -4, 2, 4}},
        {Align::TopRight, {-2, -4, 2, 4}},  {Align::MidLeft, {0, -2, 2, 4}},
        {Align::MidCenter, {-1, -2, 2, 4}}, {Align::MidRight, {-2, -2, 2, 4}},
        {Align::BotLeft, {0, 0, 2, 4}},     {Align::BotCenter, {-1, 0, 2, 4}},
        {Align::BotRight, {-2, 0, 2, 4}},   {static_cast<Align>(9), {0, 0, 0, 0}},
    };
    const Vec3 position{0.25f, -0.5f, 0};
    const Vec2 origin{0.5f, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        GCameraClipping* clip = clipper("Clip", nullptr, position, {2, 4}, c.align, origin);
        frame();
        expectRect(clip->clippingRange, c.range);
        // TopLeft lands at x 0.25 + 0.5 + 0 = 0.75 and y -0.5 + 1 - 4 = -3.5. Position and origin
        // are chosen so that each rectangle stays inside the target's view, and the screen edges
        // cut nothing off.
        const Rect world{position.x + origin.x + c.range.x, position.y + origin.y + c.range.y, c.range.width,
                         c.range.height};
        if (c.range.width > 0) expectRect(shownWorld(*clip->clippingCamera), world);
        // Destruction takes effect with the next frame, so one is run before another clipper is
        // made.
        e().destroy(&clip->object());
        frame();
    }
}

TEST_F(ClippingFixture, SizeRateZoomsTheClippedContent) {
    // The visible height of 4 gives a size of 2, which is divided by the rate: 2 / 2 = 1 and 2 /
    // 0.5 = 4. Rate 0 must give 0, not the result of a division by zero.
    for (auto [rate, size] : {std::pair{2.0f, 1.0f}, {0.5f, 4.0f}, {0.0f, 0.0f}}) {
        GCameraClipping* clip = clipper("Clip", nullptr, {0, 0, 0}, {2, 4});
        clip->orthographicSizeRate = rate;
        frame();
        EXPECT_NEAR(clip->clippingCamera->orthographicSize, size, kEps) << rate;
        e().destroy(&clip->object());
        frame();
    }
}

TEST_F(ClippingFixture, ClipCameraIsMadeBeforeTheFirstFrameAndFollowsTheTarget) {
    target->depth = 3;
    target->nearClipPlane = 0.5f;
    target->farClipPlane = 50;
    target->useOcclusionCulling = false;
    GCameraClipping* clip = clipper("Clip", nullptr, {0, 0, 0}, {2, 4});
    frame();
    eng::Object* holder = clip->object().find("ClippingCamera");
    ASSERT_TRUE(holder);
    const auto* cam = holder->getComponent<eng::Camera>();
    ASSERT_EQ(cam, clip->clippingCamera.get());
    EXPECT_EQ(cam->clearFlags, eng::Camera::ClearFlags::Depth);
    EXPECT_TRUE(cam->orthographic);
    // One more than the target's depth of 3, so the clip camera draws after the target.
    EXPECT_FLOAT_EQ(cam->depth, 4);
    EXPECT_FLOAT_EQ(cam->nearClipPlane, 0.5f);
    EXPECT_FLOAT_EQ(cam->farClipPlane, 50);
    EXPECT_FALSE(cam->useOcclusionCulling);
    EXPECT_EQ(holder->childCount(), 0);
    EXPECT_EQ(clip->object().childCount(), 1);
}

TEST_F(ClippingFixture, EnablingSwitchesTheClipCameraAndDestroyingRemovesIt) {
    GCameraClipping* clip = clipper("Clip", nullptr, {0, 0, 0}, {2, 4});
    frame();
    // Kept apart from the clipper because it is read after the clipper is gone; it turns false
    // once the camera is destroyed.
    eng::Ref<eng::Camera> cam = clip->clippingCamera;
    clip->setEnabled(false);
    // No frame runs in between, so the switch must take effect at once.
    EXPECT_FALSE(cam->object().activeSelf());
    clip->setEnabled(true);
    EXPECT_TRUE(cam->object().activeSelf());
    eng::Object& owner = clip->object();
    // Only the component is destroyed and its object lives on, so the camera's holder does not
    // vanish with its parent: the clipper has to remove it.
    e().destroy(clip);
    frame();
    EXPECT_FALSE(cam);
    EXPECT_FALSE(owner.find("ClippingCamera"));
}

TEST_F(ClippingFixture, WithoutATargetNothingHappens) {
    e().beginBatch();
    auto* clip = e().createObject("Clip")->addComponent<GCameraClipping>();
    clip->clippingSize = {2, 4};
    e().endBatch();
    frames(2);
    EXPECT_FALSE(clip->clippingCamera);
    EXPECT_EQ(clip->object().childCount(), 0);
}

struct NestCase {
    const char* name;
    Vec3 childPosition;
    Vec2 childSize;
    // Relative to the child's own origin, not to the parent's.
    Rect range;
};

void PrintTo(const NestCase& c, std::ostream* os) { *os << c.name; }

class NestedClipping : public ClippingFixture, public ::testing::WithParamInterface<NestCase> {};

// The parent spans x in [-1, 1] and y in [-2, 2] around its origin (0, 0).
TEST_P(NestedClipping, ChildRangeIsItsOverlapWithTheParent) {
    const NestCase& c = GetParam();
    GCameraClipping* parent = clipper("Parent", nullptr, {0, 0, 0}, {2, 4});
    // The parent sits at the world origin, so the child's local position is also its world
    // position.
    GCameraClipping* child = clipper("Child", &parent->object(), c.childPosition, c.childSize);
    frame();
    expectRect(child->clippingRange, c.range);
    // Clipping the child must leave the parent's range as it was.
    expectRect(parent->clippingRange, {-1, -2, 2, 4});
}

// OverlapsRightSide covers world x -0.5 to 1.5 and is cut at 1, so seen from the child at 0.5 it
// starts at -1 with width 1.5; its height of 6 is cut to 4. WhollyOutside keeps its corner and
// height and loses only its width.
INSTANTIATE_TEST_SUITE_P(
    Overlaps, NestedClipping,
    ::testing::Values(NestCase{"Inside", {0.2f, 0.5f, 0}, {1, 1}, {-0.5f, -0.5f, 1, 1}},
                      NestCase{"OverBothSidesKeepsParentSpan", {0, 0, 0}, {4, 1}, {-1, -0.5f, 2, 1}},
                      NestCase{"OverlapsRightSide", {0.5f, 0, 0}, {2, 6}, {-1, -2, 1.5f, 4}},
                      NestCase{"WhollyOutside", {5, 0, 0}, {1, 1}, {-0.5f, -0.5f, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClippingFixture, GrandchildIsBoundedByTheWholeChain) {
    GCameraClipping* parent = clipper("Parent", nullptr, {0, 0, 0}, {2, 4});
    GCameraClipping* child = clipper("Child", &parent->object(), {0.5f, 0, 0}, {2, 2});
    // An object without a clipper stands between the two, so the search for a bounding clipper has
    // to go past the direct parent.
    eng::Object* plain = e().createObject("Plain", &child->object());
    GCameraClipping* grandchild = clipper("Grandchild", plain, {-0.5f, 0, 0}, {4, 4});
    frame();
    // Child: x in [-0.5, 1] after the parent; the grandchild at world x 0 keeps that span.
    expectRect(child->clippingRange, {-1, -1, 1.5f, 2});
    expectRect(grandchild->clippingRange, {-0.5f, -1, 1.5f, 2});
    expectRect(shownWorld(*grandchild->clippingCamera), {-0.5f, -1, 1.5f, 2});
}

TEST_F(ClippingFixture, ChildTurnedAwayFromItsParentKeepsItsOwnRange) {
    GCameraClipping* parent = clipper("Parent", nullptr, {0, 0, 0}, {2, 4});
    GCameraClipping* child = clipper("Child", &parent->object(), {5, 0, 0}, {1, 1});
    // A turn about y takes the child out of the parent's plane, where the overlap of two flat
    // rectangles has no meaning. Unturned, this child would lie wholly outside and get width 0, so
    // the full width below shows that no mixing took place.
    child->transform().setLocalEulerAngles({0, 30, 0});
    frame();
    EXPECT_TRUE(
        e().log().contains("GCameraClipping: can not mix range with child[Child] and parent[Parent]"));
    expectRect(child->clippingRange, {-0.5f, -0.5f, 1, 1});
}

} // namespace
} // namespace quiz::test
