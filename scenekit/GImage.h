// One texture on a generated quad, with a chosen pivot and tint, optionally turned to face a
// camera. The quad is the image's pixel size (one unit a pixel) unless a custom size is set. It
// draws with a material of its own made from the built-in alpha-blended particle shader.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {
class Camera;
class Mesh;
class MeshFilter;
class MeshRenderer;
} // namespace eng

class GImage : public eng::Component {
    ENG_COMPONENT(GImage, eng::Component)
public:
    // The point of the quad that lies on the object's origin.
    enum class Adjust {
        LeftTop = 0,
        CenterTop = 1,
        RightTop = 2,
        LeftMiddle = 3,
        CenterMiddle = 4,
        RightMiddle = 5,
        LeftBottom = 6,
        CenterBottom = 7,
        RightBottom = 8
    };

    eng::Ref<eng::Texture> image;
    Adjust adjust = Adjust::CenterMiddle;
    eng::Color color{1, 1, 1, 1};
    bool customSize = false;
    float customWidth = 0;
    float customHeight = 0;
    eng::Ref<eng::Camera> billboardCamera;
    eng::Ref<eng::MeshFilter> meshFilter;
    eng::Ref<eng::MeshRenderer> meshRenderer;
    float imageWidth = 0; // the image's pixels at the last build
    float imageHeight = 0;

    void setImage(eng::Texture* texture);
    eng::Texture* getImage() const { return image.get(); }
    float getWidth() const { return customSize ? customWidth : imageWidth; }
    float getHeight() const { return customSize ? customHeight : imageHeight; }

    // Each prepared on first use: the filter gets an empty mesh, the renderer a new material.
    eng::MeshFilter& filter();
    eng::MeshRenderer& render();
    eng::Mesh& getMesh();
    eng::Renderer::Material& material();

    // Rebuilds the quad from the current settings; nothing without an image. Scene builders call it
    // after changing the settings, as an editor would.
    void buildMesh();

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    eng::Ref<eng::Mesh> mesh_; // made by this component, so destroyed with it
};
