// Meshes, mesh filters and mesh renderers: the data a drawer would read must stay consistent, so
// bad lists are refused, and the derived bounds and normals must follow the vertices.
#include "engine/render/Mesh.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::Mesh;
using eng::Vec3;

// Builds small meshes by hand and checks which lists the setters accept, which they drop, and what
// the recalculate calls derive. Vertices go in first, because uv, colours and triangle indices are
// judged against the vertex count. A refused call returns false and leaves the earlier lists as
// they were, while bounds and normals are read after an explicit recalculate call. The closing
// tests follow a mesh from filter to renderer, and a material from a shader into a copied object.
constexpr float kEps = 1e-5f;

void expectVec(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, kEps);
    EXPECT_NEAR(got.y, want.y, kEps);
    EXPECT_NEAR(got.z, want.z, kEps);
}

class MeshTest : public EngineFixture {
protected:
    // A unit square in the x-y plane, wound so that it faces -z.
    Mesh* square() {
        Mesh* m = Mesh::create(e());
        m->setVertices({{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
        // The winding sets the side: for 0, 3, 1 the edges from vertex 0 are (1,0,0) and (0,-1,0),
        // whose cross product is (0,0,-1). The second triangle, 3, 2, 1, gives the same direction.
        m->setTriangles({0, 3, 1, 3, 2, 1});
        return m;
    }
};

TEST_F(MeshTest, RefusesListsThatDoNotFitTheVertices) {
    Mesh* m = square();
    EXPECT_FALSE(m->setUv({{0, 0}, {1, 1}}));
    EXPECT_FALSE(m->setColors({{}, {}, {}}));
    EXPECT_FALSE(m->setTriangles({0, 1}));     // not whole triangles
    EXPECT_FALSE(m->setTriangles({0, 1, 4}));  // past the last vertex
    EXPECT_FALSE(m->setTriangles({0, -1, 2})); // negative
    EXPECT_FALSE(m->setVertices({{0, 0, 0}})); // the triangles still use vertex 3
    // The refusals above must not have stored anything: still four vertices and two triangles of
    // three indices, and no uv from the list of two.
    EXPECT_EQ(m->vertexCount(), 4u);
    EXPECT_EQ(m->triangles().size(), 6u);
    EXPECT_TRUE(m->uv().empty());
    EXPECT_TRUE(e().log().contains("Mesh:"));

    EXPECT_TRUE(m->setUv({{0, 1}, {0, 0}, {1, 0}, {1, 1}}));
    // An empty list is accepted although it does not match four vertices; it means the mesh has no
    // colours.
    EXPECT_TRUE(m->setColors({}));
}

TEST_F(MeshTest, NewVertexCountDropsListsThatNoLongerFit) {
    Mesh* m = Mesh::create(e());
    m->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    m->setUv({{0, 0}, {1, 0}, {0, 1}});
    m->setColors({{}, {}, {}});
    // Three vertices become four. No triangles are set that could stand in the way, so the call
    // succeeds, and the uv and colours sized for three are dropped rather than left out of step.
    ASSERT_TRUE(m->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
    EXPECT_TRUE(m->uv().empty());
    EXPECT_TRUE(m->colors().empty());

    // Same count: the lists stay.
    m->setUv({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    m->setVertices({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(m->uv().size(), 4u);
}

TEST_F(MeshTest, BoundsAndNormalsFollowTheVertices) {
    Mesh* m = Mesh::create(e());
    // The extremes come from different corners: x runs from -2 to 4, y from -3 to 1, and z reaches
    // 5 in the last vertex alone. The centre is halfway, so x is (-2 + 4) / 2 = 1.
    m->setVertices({{-2, 1, 0}, {-2, -3, 0}, {4, -3, 0}, {4, 1, 5}});
    m->recalculateBounds();
    expectVec(m->bounds().min(), {-2, -3, 0});
    expectVec(m->bounds().max(), {4, 1, 5});
    expectVec(m->bounds().center, {1, -1, 2.5f});

    Mesh* s = square();
    s->recalculateNormals();
    ASSERT_EQ(s->normals().size(), 4u);
    for (const Vec3& n : s->normals()) expectVec(n, {0, 0, -1});
}

TEST_F(MeshTest, DegenerateFacesAndLooseVerticesGetZeroNormals) {
    Mesh* m = Mesh::create(e());
    // Three corners in one point span no area, so their cross product has no length to normalize
    // by. Vertex 3 belongs to no triangle. Both must read zero; a NaN would fail the comparison
    // too.
    m->setVertices({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}});
    m->setTriangles({0, 1, 2});
    m->recalculateNormals();
    ASSERT_EQ(m->normals().size(), 4u);
    for (const Vec3& n : m->normals()) expectVec(n, {0, 0, 0});
}

TEST_F(MeshTest, ClearEmptiesEverything) {
    Mesh* m = square();
    // The lists and derived values are filled first, so that finding them empty after clear proves
    // something.
    m->setUv({{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    m->recalculateBounds();
    m->recalculateNormals();
    m->clear();
    EXPECT_EQ(m->vertexCount(), 0u);
    EXPECT_TRUE(m->uv().empty());
    EXPECT_TRUE(m->triangles().empty());
    EXPECT_TRUE(m->normals().empty());
    expectVec(m->bounds().size(), {0, 0, 0});
    // Empty again, so fresh triangles need fresh vertices.
    EXPECT_FALSE(m->setTriangles({0, 1, 2}));
}

TEST_F(MeshTest, DestroyedMeshReadsMissingInTheFilter) {
    auto* filter = e().createObject("Quad")->addComponent<eng::MeshFilter>();
    Mesh* m = square();
    filter->setMesh(m);
    // The renderer is given no mesh of its own; it reads the one set on the filter of the same
    // object.
    auto* renderer = filter->object().addComponent<eng::MeshRenderer>();
    EXPECT_EQ(renderer->mesh(), m);
    e().destroyAsset(m);
    EXPECT_EQ(filter->mesh(), nullptr);
    EXPECT_EQ(renderer->mesh(), nullptr);
}

TEST_F(MeshTest, ShadersAreFoundByNameOnly) {
    const eng::Shader* particle = eng::Shader::find("Particles/Alpha Blended");
    ASSERT_NE(particle, nullptr);
    EXPECT_TRUE(particle->alphaBlended());
    EXPECT_EQ(eng::Shader::find("Particles/Additive"), nullptr);
    EXPECT_EQ(eng::Shader::find(""), nullptr);
}

TEST_F(MeshTest, RendererMaterialIsMadeFromAShaderAndCopiedWithTheObject) {
    eng::Object* o = e().createObject("Quad");
    auto* renderer = o->addComponent<eng::MeshRenderer>();
    EXPECT_FALSE(renderer->hasMaterial());

    // An offset set before there is a material must not leak into the one setMaterial makes, which
    // starts at (0, 0).
    renderer->material().mainTextureOffset = {0.5f, 0};
    renderer->setMaterial(*eng::Shader::find(eng::Shader::kParticleAlphaBlended));
    ASSERT_TRUE(renderer->hasMaterial());
    EXPECT_EQ(renderer->shader()->name(), "Particles/Alpha Blended");
    EXPECT_EQ(renderer->material().mainTextureOffset, eng::Vec2(0, 0)); // a fresh material

    auto* texture = eng::Texture::create(e(), 2, 2);
    renderer->material().mainTexture = texture;
    renderer->material().mainTextureOffset = {0, -0.25f};
    eng::Object* copy = e().instantiate(o);
    auto* copied = copy->getComponent<eng::MeshRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->shader(), renderer->shader());
    EXPECT_EQ(copied->material().mainTexture.get(), texture);
    EXPECT_EQ(copied->material().mainTextureOffset, eng::Vec2(0, -0.25f));
    // The copy shares the texture but owns its material settings, so moving its offset to (1, 1)
    // leaves the source at -0.25.
    copied->material().mainTextureOffset = {1, 1};
    EXPECT_EQ(renderer->material().mainTextureOffset, eng::Vec2(0, -0.25f));
}

} // namespace
} // namespace quiz::test
