#include "engine/desktop/SceneDrawer.h"

#include "engine/core/Engine.h"
#include "engine/desktop/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>

namespace eng {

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
    canvas.setClip(std::nullopt);
    canvas.fillRect({0, 0, design.x, design.y}, {0, 0, 0, 1});
    for (Camera* camera : drawOrder()) {
        const Rect viewport = camera->pixelRect();
        canvas.setClip(viewport);
        if (camera->clearFlags == Camera::ClearFlags::SolidColor ||
            camera->clearFlags == Camera::ClearFlags::Skybox) {
            Color background = camera->backgroundColor;
            background.a = 1;
            canvas.fillRect(viewport, background);
        }
        const auto* eye = camera->object().getComponent<ui::UICamera>();
        if (const ui::UIRoot* root = eye ? eye->root() : nullptr)
            ui_.draw(canvas, *camera, *root);
        else if (!eye)
            drawMarkers(canvas, engine, *camera);
    }
    text_.endFrame();
    textures_.sweep();
}

void SceneDrawer::drawMarkers(Canvas& canvas, Engine& engine, const Camera& camera) {
    const float half = kMarkerSize * 0.5f;
    for (const Renderer* r : engine.findAll<Renderer>()) {
        if (!r->isVisible()) continue;
        const Vec3 p = camera.worldToScreenPoint(r->transform().position());
        if (p.z < camera.nearClipPlane || p.z > camera.farClipPlane) continue;
        canvas.fillRect({p.x - half, p.y - half, kMarkerSize, kMarkerSize}, r->material().color);
    }
}

} // namespace eng
