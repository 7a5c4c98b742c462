/*
 * Projects the renderer's position through the camera and fills a square of fixed size there,
 * whatever the distance.
 */
#include "engine/desktop/MarkerPainter.h"

#include "engine/core/Transform.h"
#include "engine/desktop/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace eng {

void MarkerPainter::draw(Canvas& canvas, const Camera& camera, const Renderer& renderer) {
    if (!renderer.isVisible()) return;
    Color color = renderer.material().color;
    if (const auto* particles = dynamic_cast<const ParticleSystem*>(&renderer)) {
        color.a *= particles->markerAlpha();
        if (color.a <= 0) return;
    }
    const Vec3 p = camera.worldToScreenPoint(renderer.transform().position());
    // p.z is compared as the depth; a marker nearer or farther than the clip planes is dropped
    // whole.
    if (p.z < camera.nearClipPlane || p.z > camera.farClipPlane) return;
    // Centres the square: a point at (100, 200) fills from (92, 192).
    const float half = kSize * 0.5f;
    canvas.fillRect({p.x - half, p.y - half, kSize, kSize}, color);
}

} // namespace eng
