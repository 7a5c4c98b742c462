/*
 * Paints a UI tree for one camera by walking its draw list once and handing each widget, projected
 * to the screen, to the canvas or the text painter. Mesh renderers are not in that list, so each
 * is first given an index in it and is drawn when the walk gets there. The clip rectangle is
 * canvas state that all painters share, so it is set anew before each widget or mesh, and once
 * more for the particles.
 */
#include "engine/desktop/UiDrawer.h"

#include "engine/desktop/FillShape.h"
#include "engine/desktop/MarkerPainter.h"
#include "engine/desktop/MeshPainter.h"
#include "engine/desktop/SpritePalette.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <array>

namespace eng {

namespace {
constexpr float kCornerRadius = 14; // design pixels, at most a quarter of the shorter side

Vec2 toScreen(const Camera& camera, Vec3 world) { return Vec2(camera.worldToScreenPoint(world)); }

// Rectangles that do not overlap give a zero size instead of a negative one: x spans 0 to 10 and
// 20 to 25 give x0 = 20, x1 = 10 and width 0.
Rect intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// The upright box around the corners. A rotated clipping panel therefore clips by this box, not by
// its slanted edges.
Rect bounds(const Canvas::Quad& q) {
    Vec2 lo = q[0], hi = q[0];
    for (const Vec2 p : q) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The two edges that meet at corner 0 stand for the sides. A quad of 100 by 20 gets min(14, 5) =
// 5; the full 14 needs a shorter side of at least 56.
float radiusFor(const Canvas::Quad& q) {
    const float shorter = std::min(glm::length(q[3] - q[0]), glm::length(q[1] - q[0]));
    return std::min(kCornerRadius, shorter * 0.25f);
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A perspective camera projects a point at or behind its eye mirrored, so a quad with any corner
// outside the depth range between its planes is not drawn at all.
bool inDepthRange(const Camera& camera, const std::array<Vec3, 4>& corners) {
    if (camera.orthographic) return true;
    for (const Vec3 c : corners) {
        const float z = camera.worldToScreenPoint(c).z;
        if (z <= camera.nearClipPlane || z > camera.farClipPlane) return false;
    }
    return true;
}
} // namespace

void UiDrawer::draw(Canvas& canvas, const Camera& camera, const ui::UIRoot& root) {
    const std::vector<ui::Widget*> widgets = root.drawList();
    std::vector<MeshSlot> meshes = meshSlots(root, widgets);
    auto nextMesh = meshes.begin();
    // One turn more than there are widgets, so that meshes whose slot is widgets.size() still draw
    // after the last one.
    for (size_t i = 0; i <= widgets.size(); ++i) {
        for (; nextMesh != meshes.end() && nextMesh->before == i; ++nextMesh)
            drawMesh(canvas, camera, *nextMesh->mesh);
        if (i == widgets.size()) break;
        const ui::Widget* w = widgets[i];
        const Rect clip = clipFor(*w, camera);
        if (clip.width <= 0 || clip.height <= 0 || !inDepthRange(camera, w->worldCorners())) continue;
        canvas.setClip(clip);
        if (const auto* sprite = dynamic_cast<const ui::Sprite*>(w))
            drawSprite(canvas, camera, *sprite);
        else if (const auto* label = dynamic_cast<const ui::Label*>(w))
            drawLabel(canvas, camera, *label);
        else if (const auto* texture = dynamic_cast<const ui::TextureWidget*>(w))
            drawTexture(canvas, camera, *texture);
    }
    // Touch effects and the like sit in the tree but are no widgets: drawn over it, unclipped.
    canvas.setClip(camera.pixelRect());
    for (const ParticleSystem* particles : root.object().getComponentsInChildren<ParticleSystem>(false))
        MarkerPainter::draw(canvas, camera, *particles);
}

// Panels of one depth may interleave in the drawing order, so a mesh waits for the last widget of its own
// panel; a panel without widgets draws its meshes before the first widget of a deeper panel.
std::vector<UiDrawer::MeshSlot> UiDrawer::meshSlots(const ui::UIRoot& root,
                                                    const std::vector<ui::Widget*>& widgets) {
    std::vector<MeshSlot> slots;
    for (const MeshRenderer* m : root.object().getComponentsInChildren<MeshRenderer>(false)) {
        if (!m->isVisible()) continue;
        const ui::Panel* own = m->object().getComponentInParent<ui::Panel>();
        size_t before = widgets.size();
        bool afterOwn = false;
        // Searched from the back: with widgets of panels A, B, A, B, a mesh of A finds its last
        // widget at 2 and gets slot 3. A mesh without a panel matches widgets without one.
        for (size_t i = widgets.size(); i-- > 0;)
            if (widgets[i]->panel() == own) {
                before = i + 1;
                afterOwn = true;
                break;
            }
        // Takes the first widget of a strictly deeper panel; when there is none, the slot stays at
        // the end of the list.
        if (!afterOwn)
            for (size_t i = 0; i < widgets.size(); ++i)
                if (panelDepth(widgets[i]->panel()) > panelDepth(own)) {
                    before = i;
                    break;
                }
        slots.push_back({before, m});
    }
    // draw() passes over the slots with one forward iterator, so they must ascend. The sort is
    // stable, so meshes that share a slot keep the order in which the tree listed them.
    std::stable_sort(slots.begin(), slots.end(),
                     [](const MeshSlot& a, const MeshSlot& b) { return a.before < b.before; });
    return slots;
}

void UiDrawer::drawMesh(Canvas& canvas, const Camera& camera, const MeshRenderer& mesh) {
    const Rect clip = clipFor(mesh.object().getComponentInParent<ui::Panel>(), camera);
    if (clip.width <= 0 || clip.height <= 0) return;
    canvas.setClip(clip);
    MeshPainter::draw(canvas, camera, mesh, textures_);
}

int UiDrawer::panelDepth(const ui::Panel* panel) { return panel ? panel->depth() : 0; }

Rect UiDrawer::clipFor(const ui::Widget& widget, const Camera& camera) {
    return clipFor(widget.panel(), camera);
}

// Starts with the whole viewport and narrows it at each clipping panel on the way up, so a nested
// panel never shows more than the panels around it. A null panel leaves the viewport as it is.
Rect UiDrawer::clipFor(const ui::Panel* panel, const Camera& camera) {
    Rect clip = camera.pixelRect();
    for (const ui::Panel* p = panel; p;) {
        if (p->hasClipping()) {
            const auto corners = p->worldClipCorners();
            // A clip region that cannot be projected hides everything under its panel: the zero
            // size makes the callers skip the drawing.
            if (!inDepthRange(camera, corners)) return {clip.x, clip.y, 0, 0};
            const Canvas::Quad q{toScreen(camera, corners[0]), toScreen(camera, corners[1]),
                                 toScreen(camera, corners[2]), toScreen(camera, corners[3])};
            clip = intersect(clip, bounds(q));
        }
        // The search goes on from the parent object, so each turn moves up the tree and the walk
        // ends at its root.
        const Object* parent = p->object().parent();
        p = parent ? parent->getComponentInParent<ui::Panel>() : nullptr;
    }
    return clip;
}

Color UiDrawer::drawColor(const ui::Widget& widget) {
    Color c = widget.color();
    c.a = widget.finalAlpha();
    return c;
}

Canvas::Quad UiDrawer::screenQuad(const Camera& camera, const ui::Widget& widget) {
    const auto corners = widget.worldCorners();
    return {toScreen(camera, corners[0]), toScreen(camera, corners[1]), toScreen(camera, corners[2]),
            toScreen(camera, corners[3])};
}

void UiDrawer::drawSprite(Canvas& canvas, const Camera& camera, const ui::Sprite& sprite) {
    const Canvas::Quad quad = screenQuad(camera, sprite);
    const Color color = times(SpritePalette::colorOf(sprite.spriteName()), drawColor(sprite));
    if (sprite.type() != ui::Sprite::Type::Filled) {
        canvas.fillRoundedQuad(quad, radiusFor(quad), color);
        return;
    }
    const std::vector<Vec2> fill =
        FillShape::of(quad, sprite.fillDirection(), sprite.fillAmount(), sprite.invert());
    const bool bar = sprite.fillDirection() == ui::Sprite::FillDirection::Horizontal ||
                     sprite.fillDirection() == ui::Sprite::FillDirection::Vertical;
    // The radius comes from the whole sprite, not from the filled part, so it does not change as
    // the bar grows. Other fill directions, and bars whose shape is not four points, are drawn as
    // plain polygons.
    if (bar && fill.size() == 4)
        canvas.fillRoundedQuad({fill[0], fill[1], fill[2], fill[3]}, radiusFor(quad), color);
    else
        canvas.fillPolygon(fill, color);
}

void UiDrawer::drawTexture(Canvas& canvas, const Camera& camera, const ui::TextureWidget& widget) {
    Texture* picture = widget.mainTexture();
    if (!picture) return;
    const Rect uv = widget.uvRect();
    // The picture's corners must go in the order of the quad's corners. A uvRect of x 0.5, y 0,
    // width 0.5, height 1 gives (0.5, 0), (0.5, 1), (1, 1), (1, 0), the right half of the picture.
    canvas.drawTexture(textures_.get(*picture), screenQuad(camera, widget),
                       {Vec2(uv.x, uv.y), Vec2(uv.x, uv.y + uv.height),
                        Vec2(uv.x + uv.width, uv.y + uv.height), Vec2(uv.x + uv.width, uv.y)},
                       drawColor(widget));
}

void UiDrawer::drawLabel(Canvas& canvas, const Camera& camera, const ui::Label& label) {
    const Transform& t = label.transform();
    // The text painter works in the label's local space; this function takes each of its points
    // through the label's transform and the camera, so text follows the widget's rotation and
    // scale.
    text_.draw(
        canvas, label, [&](Vec3 local) { return toScreen(camera, t.transformPoint(local)); },
        drawColor(label));
}

} // namespace eng
