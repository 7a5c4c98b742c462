#include "scenes/GameMenuPart.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "scenekit/GQuadMesh.h"

namespace quiz {

namespace {
constexpr int kCenter = 4; // the quad's pivot
} // namespace

eng::MeshRenderer* GameMenuPart::quadRenderer(eng::Object* parent, std::string name, eng::Vec2 size) {
    eng::Engine& engine = parent->engine();
    eng::Object* o = engine.createObject(std::move(name), parent);
    o->setLayer(parent->layer());
    o->transform().setLocalScale({size.x, size.y, 1});
    eng::Mesh* mesh = eng::Mesh::create(engine);
    GQuadMesh::build(*mesh, kCenter, 1, 1, {1, 1, 1, 1});
    o->addComponent<eng::MeshFilter>()->setMesh(mesh);
    auto* renderer = o->addComponent<eng::MeshRenderer>();
    if (const eng::Shader* shader = eng::Shader::find(eng::Shader::kParticleAlphaBlended))
        renderer->setMaterial(*shader);
    return renderer;
}

} // namespace quiz
