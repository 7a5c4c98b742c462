/*
 * Keeps the shader as a name and asks the object's filter for the mesh on each call.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Object.h"
#include "engine/scene/FieldVisitor.h"

namespace eng {

void MeshRenderer::setMaterial(const Shader& shader) {
    // A fresh value drops texture, offset, scale and tint together.
    material() = Material{};
    shaderName_ = shader.name();
}

Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = object().getComponent<MeshFilter>();
    return filter ? filter->mesh() : nullptr;
}

void MeshRenderer::visitFields(FieldVisitor& v) {
    Super::visitFields(v);
    v("shader", shaderName_);
}

} // namespace eng
