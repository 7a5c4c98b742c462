// Textured quads: the nine pivots place the quad around the origin, the image (or a custom size)
// sizes it, the material shows the image, and a billboard turns to its camera.
#include "scenekit/GImage.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::Vec3;
using Adjust = GImage::Adjust;

// Rotations and products of floats are not exact, so vectors are compared within this margin.
constexpr float kEps = 1e-4f;

void expectVec(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, kEps);
    EXPECT_NEAR(got.y, want.y, kEps);
    EXPECT_NEAR(got.z, want.z, kEps);
}

// image() fills in the fields as a scene would and builds nothing itself. Tests run a frame before
// they look at the mesh, and fields such as customSize must be set before that frame.
class GImageTest : public EngineFixture {
protected:
    GImage* image(eng::Texture* texture, Adjust adjust = Adjust::CenterMiddle) {
        auto* g = e().createObject("Image")->addComponent<GImage>();
        g->image = texture;
        g->adjust = adjust;
        return g;
    }
    eng::Texture* texture(int w, int h) { return eng::Texture::create(e(), w, h); }
};

// x0, y0 is the lower left corner and x1, y1 the upper right one. This is not the vertex order,
// which starts at the top left.
struct PivotCase {
    Adjust adjust;
    float x0, y0, x1, y1;
};

TEST_F(GImageTest, PivotsPlaceA64By32ImageAroundTheOrigin) {
    // The pivot names the point of the quad that lies on the origin. With LeftTop the 64 by 32
    // image extends right and down, from (0, -32) to (64, 0); with CenterMiddle it reaches half
    // its size each way.
    const PivotCase cases[] = {
        {Adjust::LeftTop, 0, -32, 64, 0},         {Adjust::CenterTop, -32, -32, 32, 0},
        {Adjust::RightTop, -64, -32, 0, 0},       {Adjust::LeftMiddle, 0, -16, 64, 16},
        {Adjust::CenterMiddle, -32, -16, 32, 16}, {Adjust::RightMiddle, -64, -16, 0, 16},
        {Adjust::LeftBottom, 0, 0, 64, 32},       {Adjust::CenterBottom, -32, 0, 32, 32},
        {Adjust::RightBottom, -64, 0, 0, 32},
    };
    eng::Texture* picture = texture(64, 32);
    for (const PivotCase& c : cases) {
        SCOPED_TRACE(int(c.adjust));
        GImage* g = image(picture, c.adjust);
        frame();
        const eng::Mesh& m = g->getMesh();
        // The assert protects the indexing below if no quad was built.
        ASSERT_EQ(m.vertexCount(), 4u);
        // Top-left, bottom-left, bottom-right, top-right.
        expectVec(m.vertices()[0], {c.x0, c.y1, 0});
        expectVec(m.vertices()[1], {c.x0, c.y0, 0});
        expectVec(m.vertices()[2], {c.x1, c.y0, 0});
        expectVec(m.vertices()[3], {c.x1, c.y1, 0});
        expectVec(m.bounds().min(), {c.x0, c.y0, 0});
        expectVec(m.bounds().max(), {c.x1, c.y1, 0});
    }
}

TEST_F(GImageTest, QuadCarriesTextureCoordinatesColourTrianglesAndNormals) {
    GImage* g = image(texture(8, 4));
    g->color = {1, 0, 0, 0.5f};
    frame();
    const eng::Mesh& m = g->getMesh();
    // The coordinates follow the vertex order, with v = 1 along the top edge, so the image stands
    // upright.
    EXPECT_EQ(m.uv(), (std::vector<eng::Vec2>{{0, 1}, {0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(m.colors(), std::vector<eng::Color>(4, eng::Color{1, 0, 0, 0.5f}));
    // Both triangles wind the same way. For 0, 3, 1 the edges point right and down, and their
    // cross product points to -z, which agrees with the normals checked below.
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 3, 1, 3, 2, 1}));
    ASSERT_EQ(m.normals().size(), 4u);
    expectVec(m.normals()[0], {0, 0, -1});
    // The filter and renderer are the object's, and the renderer draws this mesh.
    EXPECT_EQ(g->object().getComponent<eng::MeshFilter>()->mesh(), &m);
    EXPECT_EQ(g->render().mesh(), &m);
}

TEST_F(GImageTest, MaterialShowsTheImageWithTheParticleShader) {
    eng::Texture* first = texture(64, 32);
    GImage* g = image(first);
    frame();
    ASSERT_TRUE(g->render().hasMaterial());
    EXPECT_EQ(g->render().shader()->name(), "Particles/Alpha Blended");
    EXPECT_EQ(g->material().mainTexture.get(), first);

    eng::Texture* second = texture(10, 20);
    // setImage takes effect at once: no frame runs before the material, the size and the mesh are
    // checked, and all three must already follow the new 10 by 20 texture.
    g->setImage(second);
    EXPECT_EQ(g->getImage(), second);
    EXPECT_EQ(g->material().mainTexture.get(), second);
    EXPECT_EQ(g->getWidth(), 10);
    EXPECT_EQ(g->getHeight(), 20);
    expectVec(g->getMesh().bounds().size(), {10, 20, 0});
}

TEST_F(GImageTest, CustomSizeReplacesThePixelSize) {
    GImage* g = image(texture(64, 32), Adjust::LeftBottom);
    g->customSize = true;
    g->customWidth = 3;
    g->customHeight = 2;
    frame();
    EXPECT_EQ(g->getWidth(), 3);
    EXPECT_EQ(g->getHeight(), 2);
    // The custom size changes what getWidth and the quad use, while imageWidth still reports the
    // width of the texture.
    EXPECT_EQ(g->imageWidth, 64);
    expectVec(g->getMesh().bounds().max(), {3, 2, 0});
}

// A null image is a valid state: the mesh exists but has no vertices, the width is 0, and the
// material can be read and has no texture.
TEST_F(GImageTest, WithoutAnImageNothingIsBuilt) {
    GImage* g = image(nullptr);
    frame();
    EXPECT_EQ(g->getMesh().vertexCount(), 0u);
    EXPECT_EQ(g->getWidth(), 0);
    EXPECT_EQ(g->material().mainTexture.get(), nullptr);
}

// A billboard copies the direction the camera looks in; it does not turn towards the camera's
// position. The second half turns the camera again to show that this happens on later frames too,
// not just when the quad is built.
TEST_F(GImageTest, BillboardTakesTheCameraForwardAfterUpdates) {
    eng::Object* eye = e().createObject("Eye");
    eye->transform().setEulerAngles({0, 90, 0});
    GImage* g = image(texture(4, 4));
    g->billboardCamera = eye->addComponent<eng::Camera>();
    frame();
    expectVec(g->transform().forward(), eye->transform().forward());

    eye->transform().setEulerAngles({30, 0, 0});
    frame();
    expectVec(g->transform().forward(), eye->transform().forward());
}

TEST_F(GImageTest, DestroyingTheComponentFreesItsMesh) {
    GImage* g = image(texture(4, 4));
    frame();
    // The reference is taken while the mesh is alive and turns false when the mesh is destroyed,
    // so it shows that the mesh goes with its component.
    eng::Ref<eng::Mesh> mesh = &g->getMesh();
    e().destroy(&g->object());
    frame();
    EXPECT_FALSE(mesh);
}

TEST_F(GImageTest, CopyBuildsItsOwnMesh) {
    GImage* g = image(texture(4, 4));
    frame();
    // The copied object starts with fields taken from the original, so it must build a mesh of its
    // own and point its filter at that one. If the two shared a mesh, destroying the copy would
    // also take the original's quad, which the last check would catch.
    eng::Object* copy = e().instantiate(&g->object());
    frame();
    auto* c = copy->getComponent<GImage>();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(&c->getMesh(), &g->getMesh());
    EXPECT_EQ(copy->getComponent<eng::MeshFilter>()->mesh(), &c->getMesh());
    e().destroy(copy);
    frame();
    EXPECT_EQ(g->getMesh().vertexCount(), 4u);
}

} // namespace
} // namespace quiz::test
