/*
 * Paints one frame: a black backdrop, then each camera in turn, then the upkeep of the caches. The
 * Canvas lives for a single draw call, while the text painter and texture cache are shared with
 * the UI drawer and last from frame to frame.
 */
#include "engine/desktop/SceneDrawer.h"

#include "engine/core/Engine.h"
#include "engine/desktop/Canvas.h"
#include "engine/desktop/MarkerPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>

namespace eng {

// The UI drawer is built from the text painter and texture cache, so both must stay declared
// before it: members are initialised in declaration order.
SceneDrawer::SceneDrawer(SDL_Renderer* renderer, std::shared_ptr<const TtfFont> font)
    : renderer_(renderer), text_(renderer, std::move(font)), textures_(renderer), ui_(text_, textures_) {}

std::vector<Camera*> SceneDrawer::drawOrder() {
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void SceneDrawer::draw(Engine& engine, const Letterbox& letterbox) {
    Canvas canvas(renderer_, letterbox);
    canvas.clearWindow();
    const Vec2 design = letterbox.designSize();
    // The backdrop must cover the whole design area, so no clip may be set yet.
    canvas.setClip(std::nullopt);
    canvas.fillRect({0, 0, design.x, design.y}, {0, 0, 0, 1});
    for (Camera* camera : drawOrder()) {
        const Rect viewport = camera->pixelRect();
        canvas.setClip(viewport);
        // With other clear flags, what earlier cameras painted stays visible underneath.
        if (camera->clearFlags == Camera::ClearFlags::SolidColor ||
            camera->clearFlags == Camera::ClearFlags::Skybox) {
            Color background = camera->backgroundColor;
            background.a = 1;
            canvas.fillRect(viewport, background);
        }
        // A UI camera with a root draws that tree, one without a root draws nothing, and a camera
        // without the UICamera component draws markers.
        const auto* eye = camera->object().getComponent<ui::UICamera>();
        if (const ui::UIRoot* root = eye ? eye->root() : nullptr)
            ui_.draw(canvas, *camera, *root);
        else if (!eye)
            drawMarkers(canvas, engine, *camera);
    }
    // Runs after the last camera, when no more drawing in this frame needs the cached textures.
    text_.endFrame();
    textures_.sweep();
}

void SceneDrawer::drawMarkers(Canvas& canvas, Engine& engine, const Camera& camera) {
    for (const Renderer* r : engine.findAll<Renderer>()) {
        // Particles and meshes of a UI tree are its UI pass's, in the UI camera's view.
        const bool uiPass = dynamic_cast<const ParticleSystem*>(r) || dynamic_cast<const MeshRenderer*>(r);
        if (uiPass && r->object().getComponentInParent<ui::UIRoot>()) continue;
        MarkerPainter::draw(canvas, camera, *r);
    }
}

} // namespace eng
