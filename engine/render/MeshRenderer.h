// Draws the mesh of the object's mesh filter with a material: the renderer's texture, offset and
// tint, drawn by a built-in shader. A renderer starts without a material (nothing is drawn) until
// one is made from a shader.
#pragma once

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <string>

namespace eng {

class MeshRenderer : public Renderer {
    ENG_COMPONENT(MeshRenderer, Renderer)
public:
    // Replaces the material with a fresh one (no texture, no offset, white) drawn by `shader`.
    void setMaterial(const Shader& shader);
    bool hasMaterial() const { return shader() != nullptr; }
    // The material's shader; null without a material.
    const Shader* shader() const { return Shader::find(shaderName_); }
    // The mesh drawn: the filter's, when the object has one.
    Mesh* mesh() const;

    void visitFields(FieldVisitor& v) override;

private:
    std::string shaderName_;
};

} // namespace eng
