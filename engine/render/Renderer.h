// Base of the components that draw something in the world (meshes, quads, particles): shown while
// enabled on an active object, with the material the drawer uses. The material belongs to the
// renderer, so changing it never affects another renderer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

class Renderer : public Component {
    ENG_COMPONENT(Renderer, Component)
public:
    struct Material {
        Ref<Texture> mainTexture;
        Vec2 mainTextureOffset{0, 0};
        Vec2 mainTextureScale{1, 1};
        Color color;

        void visitFields(FieldVisitor& v);
    };

    Material& material() { return material_; }
    const Material& material() const { return material_; }
    bool isVisible() const { return isActiveAndEnabled(); }

    void visitFields(FieldVisitor& v) override;

private:
    Material material_;
};

} // namespace eng
