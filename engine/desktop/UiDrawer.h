// Draws a UI tree as one camera sees it, in the tree's drawing order: sprites as rounded rectangles
// in their sprite name's colour times their own (filled sprites show their fill), texture widgets
// with their picture, labels through the text painter; each inside its clipping panels. The visible
// mesh renderers of the tree draw after their panel's widgets and before any panel of higher depth,
// inside their panels' clip regions too. The tree's playing particle systems draw over it as markers.
#pragma once

#include "engine/core/Math.h"
#include "engine/desktop/Canvas.h"
#include "engine/desktop/TextPainter.h"
#include "engine/desktop/TextureCache.h"

#include <optional>
#include <vector>

namespace eng {
class Camera;
class MeshRenderer;
} // namespace eng

namespace ui {
class Panel;
class UIRoot;
class Widget;
class Sprite;
class TextureWidget;
class Label;
} // namespace ui

namespace eng {

class UiDrawer {
public:
    UiDrawer(TextPainter& text, TextureCache& textures) : text_(text), textures_(textures) {}

    void draw(Canvas& canvas, const Camera& camera, const ui::UIRoot& root);

    // The design-screen rectangle a widget may draw in: the camera's viewport cut by every clipping
    // panel above the widget; empty (zero size) when nothing of it can show.
    static Rect clipFor(const ui::Widget& widget, const Camera& camera);
    static Rect clipFor(const ui::Panel* panel, const Camera& camera);
    // The colour a widget is drawn with: its own, with the alpha of the whole tree above it.
    static Color drawColor(const ui::Widget& widget);

private:
    // A mesh renderer and the index of the widget in the drawing order it draws before.
    struct MeshSlot {
        size_t before;
        const MeshRenderer* mesh;
    };
    static std::vector<MeshSlot> meshSlots(const ui::UIRoot& root, const std::vector<ui::Widget*>& widgets);
    void drawMesh(Canvas& canvas, const Camera& camera, const MeshRenderer& mesh);
    static int panelDepth(const ui::Panel* panel);
    void drawSprite(Canvas& canvas, const Camera& camera, const ui::Sprite& sprite);
    void drawTexture(Canvas& canvas, const Camera& camera, const ui::TextureWidget& widget);
    void drawLabel(Canvas& canvas, const Camera& camera, const ui::Label& label);
    static Canvas::Quad screenQuad(const Camera& camera, const ui::Widget& widget);

    TextPainter& text_;
    TextureCache& textures_;
};

} // namespace eng
