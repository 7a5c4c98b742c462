// Holds the mesh a mesh renderer on the same object draws. The mesh is shared: copies of the
// object point at the same mesh until someone gives them another.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshFilter : public Component {
    ENG_COMPONENT(MeshFilter, Component)
public:
    Mesh* mesh() const { return mesh_.get(); }
    void setMesh(Mesh* mesh) { mesh_ = mesh; }

    void visitFields(FieldVisitor& v) override;

private:
    Ref<Mesh> mesh_;
};

} // namespace eng
