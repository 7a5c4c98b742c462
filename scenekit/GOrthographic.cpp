/*
 * Fits an orthographic camera to the screen, then places the listed objects on the edges of the
 * resulting view. On awake, updateAlign calls refreshOrtho, which gets the half-height from
 * fittedSize, writes it to the camera and stores the view's corners; alignPoint then reads those
 * corners for each setting. The corners must be fresh before any alignment, and a later call to
 * refreshOrtho alone moves no objects.
 */
#include "scenekit/GOrthographic.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

void GOrthographic::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("fixedType", fixedType);
    v("fixedSize", fixedSize);
    v("alignSettings", alignSettings);
}

void GOrthographic::awake() { updateAlign(); }

float GOrthographic::fittedSize(float current, float aspect) const {
    const eng::Platform& p = engine().platform();
    if (fixedType == FixedType::FillHeight) return p.screenWidth == p.screenHeight ? current : fixedSize / 2;
    if (p.screenWidth < p.screenHeight) return fixedSize / aspect / 2;
    // Landscape multiplies by the aspect where portrait divides; the game itself runs portrait only.
    if (p.screenHeight < p.screenWidth) return fixedSize * aspect / 2;
    return current;
}

void GOrthographic::refreshOrtho() {
    cameraCache = object().getComponent<eng::Camera>();
    eng::Camera* camera = cameraCache.get();
    if (!camera) {
        eng::Log::write("GOrthographic: no camera on [" + object().name() + "]");
        // The corners keep their former values here, and updateAlign stops on the empty
        // cameraCache.
        return;
    }
    camera->orthographic = true;
    const float aspect = camera->aspect();
    camera->orthographicSize = fittedSize(camera->orthographicSize, aspect);
    const float size = camera->orthographicSize;
    leftBottom = {-size * aspect, -size};
    rightTop = {size * aspect, size};
}

eng::Vec2 GOrthographic::alignPoint(Align align) const {
    const float midX = (leftBottom.x + rightTop.x) / 2, midY = (leftBottom.y + rightTop.y) / 2;
    switch (align) {
    case Align::TopLeft:
        return {leftBottom.x, rightTop.y};
    case Align::Top:
        return {midX, rightTop.y};
    case Align::TopRight:
        return rightTop;
    case Align::Left:
        return {leftBottom.x, midY};
    case Align::Right:
        return {rightTop.x, midY};
    case Align::BottomLeft:
        return leftBottom;
    case Align::Bottom:
        return {midX, leftBottom.y};
    case Align::BottomRight:
        return {rightTop.x, leftBottom.y};
    }
    return {midX, midY};
}

void GOrthographic::updateAlign() {
    refreshOrtho();
    if (!cameraCache) return;
    const eng::Vec3 cam = transform().position();
    for (const AlignSetting& s : alignSettings) {
        eng::Object* target = s.alignTarget.get();
        if (!target) continue;
        const eng::Vec2 p = alignPoint(s.align);
        // The corners are relative to the camera, so its position is added; the target keeps its
        // own z.
        target->transform().setPosition({cam.x + p.x, cam.y + p.y, target->transform().position().z});
    }
}
