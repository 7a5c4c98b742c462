/*
 * Visits the base component's fields, then the material as one value, whose own method names its
 * texture, offset, scale and colour.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/FieldVisitor.h"

namespace eng {

void Renderer::Material::visitFields(FieldVisitor& v) {
    v("mainTexture", mainTexture);
    v("mainTextureOffset", mainTextureOffset);
    v("mainTextureScale", mainTextureScale);
    v("color", color);
}

void Renderer::visitFields(FieldVisitor& v) {
    Super::visitFields(v);
    v("material", material_);
}

} // namespace eng
