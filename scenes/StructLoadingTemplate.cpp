/*
 * Builds the loading view and registers the build function as the template for
 * CONST::PREFAB_STRUCT_LODING. The root carries the panel and the StructLoading, whose fields
 * receive the mask, the picture and the label.
 */
#include "scenes/StructLoadingTemplate.h"

#include "core/CONST.h"
#include "core/StructLoading.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Builder.h"

namespace quiz {

namespace {

const eng::SceneRegistry::Template registration(CONST::PREFAB_STRUCT_LODING, &StructLoadingTemplate::build);

// Larger than any screen shape around the design screen.
constexpr eng::Vec2 kFullscreen{3000, 3000};

// Drawing order inside the view's panel.
enum Depth { MASK = 0, PICTURE = 1, TEXT = 2 };

} // namespace

eng::Object* StructLoadingTemplate::build(eng::Engine& engine) {
    eng::Object* root = engine.createObject("StructLoading");
    root->addComponent<ui::Panel>()->setDepth(StructLoading::PANEL_DEPTH);
    auto* view = root->addComponent<StructLoading>();

    ui::Sprite* mask = ui::Builder::sprite(root, "Mask", "loading_mask", {0, 0}, kFullscreen, MASK);
    // Opaque black, so the scene behind cannot show through while the view is up.
    mask->setColor({0, 0, 0, 1});
    view->maskSprite = mask;

    eng::Object* picture =
        &ui::Builder::sprite(root, "LoadingImage", "loading_image", {0, 60}, {260, 260}, PICTURE)->object();
    view->imageObj = picture;
    // A child of the picture, so it moves and hides with it. Its offset of -190 from the picture
    // at 60 puts it at -130 in the view.
    ui::Label* text = ui::Builder::label(picture, "LoadText", {0, -190}, {520, 60}, {1, 1, 1, 1}, {}, 36);
    text->setAlignment(ui::Label::Alignment::Center);
    text->setDepth(TEXT);
    view->loadTextLabel = text;
    return root;
}

} // namespace quiz
