// Ribbon meshes: straight chains lie exactly on the x axis with the documented vertex, uv and
// triangle layout; curves reserve their vertices, bend the chain and keep the ribbon its width.
#include "scenekit/BezierRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::Vec3;
using Define = BezierRenderer::LineDefine;
using Type = BezierRenderer::LineType;

constexpr float kEps = 1e-4f;

void expectVec(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, kEps);
    EXPECT_NEAR(got.y, want.y, kEps);
    EXPECT_NEAR(got.z, want.z, kEps);
}

Define line(float length) { return {Type::Line, length, 0, 0}; }
Define curve(float length, float angle, int segments) { return {Type::Curve, length, angle, segments}; }

class BezierRendererTest : public EngineFixture {
protected:
    BezierRenderer* ribbon(std::vector<Define> lines, float width = 1) {
        auto* r = e().createObject("Ribbon")->addComponent<BezierRenderer>();
        r->lines = std::move(lines);
        r->lineWidth = width;
        r->rebuildMesh();
        return r;
    }
    static const eng::Mesh& meshOf(const BezierRenderer* r) {
        return *r->object().getComponent<eng::MeshFilter>()->mesh();
    }
};

TEST_F(BezierRendererTest, TwoStraightLinesMakeThreeStations) {
    const eng::Color tint{0, 1, 0, 1};
    auto* r = e().createObject("Ribbon")->addComponent<BezierRenderer>();
    r->lines = {line(2), line(3)};
    r->lineWidth = 1;
    r->imageColor = tint;
    r->rebuildMesh();
    const eng::Mesh& m = meshOf(r);
    ASSERT_EQ(m.vertexCount(), 6u);
    // Groups of four have the +width side at 0 and 3.
    const Vec3 want[] = {{0, 0.5f, 0}, {0, -0.5f, 0}, {2, -0.5f, 0},
                         {2, 0.5f, 0}, {5, 0.5f, 0},  {5, -0.5f, 0}};
    for (size_t k = 0; k < 6; ++k) expectVec(m.vertices()[k], want[k]);
    EXPECT_EQ(m.uv(), (std::vector<eng::Vec2>{{0, 1}, {0, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}, {1, 0}}));
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 3, 1, 3, 2, 1, 3, 4, 2, 4, 5, 2}));
    EXPECT_EQ(m.colors(), std::vector<eng::Color>(6, tint));
}

struct CountCase {
    std::vector<Define> lines;
    int vertices;
};

TEST_F(BezierRendererTest, VertexAndIndexCountsFollowTheDefines) {
    const CountCase cases[] = {
        {{line(1)}, 4},
        {{line(1), line(1), line(1)}, 8},
        {{curve(2, 90, 3)}, 8},
        {{line(1), curve(2, 90, 4), line(1)}, 14},
        {{line(1), curve(2, 45, -2)}, 4}, // a negative segment count adds nothing
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.vertices);
        BezierRenderer* r = ribbon(c.lines);
        EXPECT_EQ(r->vertexCount(), c.vertices);
        const eng::Mesh& m = meshOf(r);
        ASSERT_EQ(int(m.vertexCount()), c.vertices);
        ASSERT_EQ(int(m.triangles().size()), 3 * (c.vertices - 2));
        EXPECT_EQ(*std::max_element(m.triangles().begin(), m.triangles().end()), c.vertices - 1);
        EXPECT_FLOAT_EQ(m.uv().back().x, 1);
        EXPECT_FLOAT_EQ(m.uv().front().x, 0);
    }
}

TEST_F(BezierRendererTest, NoDefinesOrTooFewVerticesGiveAnEmptyMesh) {
    BezierRenderer* r = ribbon({line(2), line(3)});
    r->lines.clear();
    r->rebuildMesh();
    EXPECT_EQ(meshOf(r).vertexCount(), 0u);
    EXPECT_TRUE(meshOf(r).triangles().empty());

    // A lone curve without segments has a single station.
    EXPECT_EQ(meshOf(ribbon({curve(2, 90, 0)})).vertexCount(), 0u);
}

TEST_F(BezierRendererTest, CurveTurnsTheFollowingLines) {
    // A quarter turn to the left over 2 units: the arc ends at (1, 1) heading along +y.
    BezierRenderer* r = ribbon({line(1), curve(2, 90, 4), line(3)}, 0.5f);
    const eng::Mesh& m = meshOf(r);
    ASSERT_EQ(m.vertexCount(), 14u);
    auto centre = [&](size_t station) {
        return (m.vertices()[2 * station] + m.vertices()[2 * station + 1]) * 0.5f;
    };
    expectVec(centre(1), {1, 0, 0});
    expectVec(centre(5), {2, 1, 0}); // arc end
    expectVec(centre(6), {2, 4, 0}); // then 3 along +y
    // The arc follows the Bezier through its control point at (2, 0).
    expectVec(centre(3), BezierRenderer::bezier({1, 0, 0}, {2, 1, 0}, {2, 0, 0}, 0.5f));
    // Every station keeps the ribbon's width across its direction.
    for (size_t s = 0; s < 7; ++s)
        EXPECT_NEAR(glm::distance(m.vertices()[2 * s], m.vertices()[2 * s + 1]), 0.5f, kEps) << s;
    // After the turn the +width side lies toward -x; station 6 has its + vertex first.
    EXPECT_NEAR(m.vertices()[12].x, 1.75f, kEps);
    EXPECT_NEAR(m.vertices()[13].x, 2.25f, kEps);
}

TEST_F(BezierRendererTest, BezierWeighsTheEndsAndTheCurvePoint) {
    const Vec3 from{0, 0, 0}, to{4, 0, 0}, bend{2, 4, 0};
    expectVec(BezierRenderer::bezier(from, to, bend, 0), from);
    expectVec(BezierRenderer::bezier(from, to, bend, 1), to);
    expectVec(BezierRenderer::bezier(from, to, bend, 0.5f), {2, 2, 0});
    expectVec(BezierRenderer::bezier(from, to, bend, 0.25f), {1, 1.5f, 0});
}

TEST_F(BezierRendererTest, MaterialUsesTheParticleShaderAndTheImage) {
    auto* r = e().createObject("Ribbon")->addComponent<BezierRenderer>();
    r->lines = {line(1)};
    eng::Texture* picture = eng::Texture::create(e(), 4, 4);
    r->image = picture;
    r->rebuildMesh();
    auto* renderer = r->object().getComponent<eng::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->hasMaterial());
    EXPECT_EQ(renderer->shader()->name(), "Particles/Alpha Blended");
    EXPECT_EQ(renderer->material().mainTexture.get(), picture);

    // The same mesh is rebuilt in place, and a missing image keeps the material's texture.
    const eng::Mesh* before = &meshOf(r);
    r->image = nullptr;
    r->lines = {line(1), line(1)};
    r->rebuildMesh();
    EXPECT_EQ(&meshOf(r), before);
    EXPECT_EQ(meshOf(r).vertexCount(), 6u);
    EXPECT_EQ(renderer->material().mainTexture.get(), picture);
}

TEST_F(BezierRendererTest, DoesNothingAtRunTime) {
    auto* r = e().createObject("Ribbon")->addComponent<BezierRenderer>();
    r->lines = {line(2)};
    frames(3);
    EXPECT_EQ(r->object().getComponent<eng::MeshFilter>(), nullptr);
}

} // namespace
} // namespace quiz::test
