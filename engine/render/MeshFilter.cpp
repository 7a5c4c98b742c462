/*
 * Visits the base component's fields, then the mesh reference.
 */
#include "engine/render/MeshFilter.h"

#include "engine/scene/FieldVisitor.h"

namespace eng {

void MeshFilter::visitFields(FieldVisitor& v) {
    Super::visitFields(v);
    v("mesh", mesh_);
}

} // namespace eng
