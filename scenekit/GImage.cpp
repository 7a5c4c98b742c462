/*
 * Builds a textured quad when the component starts, when the image is changed and when buildMesh
 * is called. The mesh filter, renderer, material and mesh are each fetched or made at first need,
 * so buildMesh works before start has run. Changed settings show only after another build, while
 * the billboard turn is repeated in every lateUpdate.
 */
#include "scenekit/GImage.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldVisitor.h"
#include "scenekit/GQuadMesh.h"

namespace {

// A reference already set wins, then a component found on the object; only then is a new one
// added. The result is kept in the slot for later calls.
template <class T>
T& takeOrAdd(eng::Object& object, eng::Ref<T>& slot) {
    if (!slot) {
        T* found = object.getComponent<T>();
        slot = found ? found : object.addComponent<T>();
    }
    return *slot;
}

} // namespace

void GImage::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("image", image);
    v("adjust", adjust);
    v("color", color);
    v("customSize", customSize);
    v("customWidth", customWidth);
    v("customHeight", customHeight);
    v("billboardCamera", billboardCamera);
    v("meshFilter", meshFilter);
    v("meshRenderer", meshRenderer);
    v("imageWidth", imageWidth);
    v("imageHeight", imageHeight);
}

void GImage::start() { buildMesh(); }

void GImage::lateUpdate() {
    if (!billboardCamera) return;
    eng::Transform& t = transform();
    // Aims along the camera's forward direction, not at the camera, so the quad stays parallel to
    // the view plane. At (2, 0, 5) with forward (0, 0, 1) the target is (2, 0, 6).
    t.lookAt(t.position() + billboardCamera->transform().forward());
}

void GImage::onDestroy() {
    if (mesh_) engine().destroyAsset(mesh_.get());
}

void GImage::setImage(eng::Texture* texture) {
    image = texture;
    buildMesh();
}

eng::MeshFilter& GImage::filter() { return takeOrAdd(object(), meshFilter); }

eng::MeshRenderer& GImage::render() {
    eng::MeshRenderer& r = takeOrAdd(object(), meshRenderer);
    // A material that is already set is kept.
    if (!r.hasMaterial()) {
        if (const eng::Shader* shader = eng::Shader::find(eng::Shader::kParticleAlphaBlended))
            r.setMaterial(*shader);
        else
            eng::Log::write("GImage: no built-in particle shader");
    }
    return r;
}

eng::Mesh& GImage::getMesh() {
    if (!mesh_) {
        mesh_ = eng::Mesh::create(engine());
        filter().setMesh(mesh_.get());
    }
    return *mesh_;
}

eng::Renderer::Material& GImage::material() { return render().material(); }

void GImage::buildMesh() {
    eng::Texture* texture = image.get();
    // After setImage with null this leaves the last quad and its texture in place.
    if (!texture) return;
    material().mainTexture = texture;
    // Must be set before getWidth and getHeight are read below: without a custom size, a 256 by
    // 128 texture gives a quad of 256 by 128 units.
    imageWidth = float(texture->width());
    imageHeight = float(texture->height());
    GQuadMesh::build(getMesh(), int(adjust), getWidth(), getHeight(), color);
}
