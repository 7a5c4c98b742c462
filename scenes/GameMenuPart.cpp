/*
 * Shared builders that the menu parts and the flat scene call to hang labels, sprites, quads,
 * frames and lists under a parent they pass in. The small helpers make one object and return a raw
 * pointer to it or to its component; subMenuFrame and listPage combine them into larger pieces.
 * Nothing is remembered between calls: node and quadRenderer take the engine and the layer from
 * the parent, and the caller stores the results in its own menu.
 */
#include "scenes/GameMenuPart.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "scenekit/GQuadMesh.h"

namespace quiz {

namespace {
constexpr int kCenter = 4; // the quad's pivot
const eng::Color kWhite{1, 1, 1, 1};
// The frame's depths within the slot's panel.
enum Depth { BACK = 0, BODY = 1, ICON = 3 };
} // namespace

eng::MeshRenderer* GameMenuPart::quadRenderer(eng::Object* parent, std::string name, eng::Vec2 size) {
    eng::Engine& engine = parent->engine();
    eng::Object* o = engine.createObject(std::move(name), parent);
    o->setLayer(parent->layer());
    // The mesh is a 1 by 1 quad, so the scale alone gives it its size: {200, 44} draws 200 by 44
    // in the parent's units.
    o->transform().setLocalScale({size.x, size.y, 1});
    eng::Mesh* mesh = eng::Mesh::create(engine);
    GQuadMesh::build(*mesh, kCenter, 1, 1, {1, 1, 1, 1});
    o->addComponent<eng::MeshFilter>()->setMesh(mesh);
    auto* renderer = o->addComponent<eng::MeshRenderer>();
    // If the lookup finds no shader, the renderer is still returned, but no material has been set
    // on it here.
    if (const eng::Shader* shader = eng::Shader::find(eng::Shader::kParticleAlphaBlended))
        renderer->setMaterial(*shader);
    return renderer;
}

eng::Object* GameMenuPart::node(eng::Object* parent, std::string name, eng::Vec2 position) {
    eng::Object* o = parent->engine().createObject(std::move(name), parent);
    // The layer is copied once, at creation, so a parent needs its own layer before children are
    // built under it.
    o->setLayer(parent->layer());
    o->transform().setLocalPosition({position.x, position.y, 0});
    return o;
}

ui::Label* GameMenuPart::label(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                               eng::Color color, int fontSize, ui::Label::Alignment alignment, int depth) {
    ui::Label* l = ui::Builder::label(parent, std::move(name), position, size, color, {}, fontSize);
    l->setAlignment(alignment);
    l->setDepth(depth);
    return l;
}

eng::Object* GameMenuPart::sprite(eng::Object* parent, std::string name, std::string spriteName,
                                  eng::Vec2 position, eng::Vec2 size, int depth) {
    return &ui::Builder::sprite(parent, std::move(name), std::move(spriteName), position, size, depth)
                ->object();
}

GameMenuPart::Frame GameMenuPart::subMenuFrame(eng::Object* o, std::string backSprite) {
    constexpr float y = SUB_MENU_TITLE_Y;
    Frame f{};
    // 1020 high around 0 reaches from 510 to -510, which is exactly the gap between the header
    // strip and the bar.
    f.bgSprite = ui::Builder::sprite(o, "Background", std::move(backSprite), {0, 0}, {720, 1020}, BACK);
    ui::Builder::collider(*f.bgSprite); // presses over the world stop here
    f.titleBGObj = sprite(o, "TitleBG", "menu_title_back", {0, y}, {720, 110}, BODY);
    f.titleItemObj = node(o, "TitleItem", {0, y});
    // The height sits on titleItemObj and the label stays at its origin, so moving the item
    // carries the title along.
    f.titleLabel = label(f.titleItemObj, "TitleLabel", {0, 0}, {420, 70}, kWhite, 44);
    f.titleGearObj = sprite(o, "TitleGear", "menu_title_gear", {280, y}, {80, 80}, ICON);
    f.btnBackObj = &ui::Builder::button(o, "BtnBack", "menu_btn_back", {-290, y}, {110, 90}, ICON)->object();
    return f;
}

GameMenuPart::ListPage GameMenuPart::listPage(eng::Object* slot, std::string name, float top, float bottom,
                                              float rowHeight, float rowSpace, const RowMaker& makeRow) {
    eng::Object* page = node(slot, std::move(name), {0, 0});
    // For top 325 and bottom -505 the height is 830 and the centre -90; the anchor widget and the
    // scroll view share that rectangle.
    const float height = top - bottom;
    const float centreY = (top + bottom) / 2;
    ui::Widget* area = ui::Builder::widget(page, "ListArea", {0, centreY}, {SUB_MENU_LIST_WIDTH, height});
    ui::ScrollView* scroll =
        ui::Builder::scrollView(page, "List", {0, centreY, SUB_MENU_LIST_WIDTH, height}, SUB_MENU_DEPTH + 1);
    eng::Object* content = &scroll->object();
    // Half a gap is kept above the first row: with top 325, rows of 100 and spacing 10, its centre
    // is 270 and its upper edge 320.
    eng::Object* marker = node(content, "Start", {0, top - rowHeight / 2 - rowSpace / 2});
    WidgetScrollView::ScrollItem* proto = makeRow(content, *scroll);
    auto* list = content->addComponent<WidgetScrollView>();
    list->prototypeItem = proto;
    list->scrollView = scroll;
    list->scrollViewAnchorWidget = area;
    list->startPositionObj = marker;
    list->itemSpace = rowSpace;
    return {page, list};
}

} // namespace quiz
