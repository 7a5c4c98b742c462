/*
 * Builds a panel that holds a GuidesInfo, a touch area and one dimmed overlay per requested guide
 * type. For each type, overlay asks labelsOf which label fields of GuidesInfo the guide uses,
 * creates those labels and writes them into the fields. Texts stay empty here, so the type decides
 * just how many labels there are and where they are stored.
 */
#include "scenes/GuidesInfoBuilder.h"

#include "engine/render/Camera.h"
#include "engine/ui/Builder.h"
#include "scenes/TouchAreaBuilder.h"
#include "toolkit/GTouch.h"

#include <string>

namespace quiz {

namespace {

constexpr eng::Vec2 kFullscreen{3000, 3000};
const eng::Color kWhite{1, 1, 1, 1};

using LabelField = eng::Ref<ui::Label> GuidesInfo::*;

// The texts each overlay shows, top to bottom.
std::vector<LabelField> labelsOf(GuidesInfo::GuidesType type) {
    // List order is screen order, as overlay stacks the labels downwards. Pointers to members let
    // one loop fill different fields for each guide.
    switch (type) {
    case GuidesInfo::StageStart:
        return {&GuidesInfo::nameLevelLabel, &GuidesInfo::headIconLabel, &GuidesInfo::diamondCoinLabel,
                &GuidesInfo::settingLabel};
    case GuidesInfo::PlayStart:
        return {&GuidesInfo::playTimeLabel,         &GuidesInfo::playScoreLabel,
                &GuidesInfo::playFormulaLabel,      &GuidesInfo::playSelectInfo01Label,
                &GuidesInfo::playSelectInfo02Label, &GuidesInfo::playCorrectLabel,
                &GuidesInfo::playWrongLabel};
    case GuidesInfo::BackMain:
        return {&GuidesInfo::homeButtonLabel};
    case GuidesInfo::MainButtons:
        return {&GuidesInfo::entertainmentInfoLabel, &GuidesInfo::shopInfoLabel,
                &GuidesInfo::missionInfoLabel, &GuidesInfo::communityInfoLabel};
    case GuidesInfo::SylaMain:
        return {&GuidesInfo::sylaLevelLabel};
    case GuidesInfo::SylaPlay:
        return {&GuidesInfo::sylaPresentLabel, &GuidesInfo::sylaPotionLabel, &GuidesInfo::sylaGageLabel};
    default:
        return {}; // the stage-select and result guides point without words
    }
}

// A type for which labelsOf returns nothing still gets its root and the dim sprite, without
// labels.
ui::Widget* overlay(GuidesInfo& guides, eng::Object* top, GuidesInfo::GuidesType type) {
    ui::Widget* root =
        ui::Builder::widget(top, std::string("Guide") + GuidesInfo::TypeName(type), {0, 0}, {720, 1280});
    // Far larger than the 720 x 1280 root, so that the dimming also covers screens of another
    // shape.
    ui::Sprite* dim = ui::Builder::sprite(&root->object(), "Dim", "guide_dim", {0, 0}, kFullscreen, 0);
    dim->setColor({0, 0, 0, 0.55f});
    float y = 300;
    // Labels start at y = 300 and step down by 90. The seven of PlayStart end at 300 - 6 * 90 =
    // -240.
    for (LabelField field : labelsOf(type)) {
        eng::Ref<ui::Label>& slot = guides.*field;
        ui::Label* l = ui::Builder::label(&root->object(), "GuideLabel", {0, y}, {620, 60}, kWhite, {}, 34);
        l->setAlignment(ui::Label::Alignment::Center);
        l->setDepth(1);
        slot = l;
        y -= 90;
    }
    return root;
}

} // namespace

// Pass each type at most once: a repeated type would get a second overlay, and its label fields
// would then point to the newer labels.
GuidesInfo* GuidesInfoBuilder::build(ui::UIRoot& root, const std::vector<GuidesInfo::GuidesType>& types) {
    eng::Object* top = root.engine().createObject("GuidesInfo", &root.object());
    top->setLayer(root.object().layer());
    top->addComponent<ui::Panel>()->setDepth(PANEL_DEPTH);
    auto* guides = top->addComponent<GuidesInfo>();

    // The camera is looked up by name. If there is no such object, null is passed on instead of
    // being dereferenced.
    eng::Object* cameraObject = root.object().find("Camera");
    guides->screenTouch =
        TouchAreaBuilder::touchArea(top, "ScreenTouch", {0, 0}, {720, 1280},
                                    cameraObject ? cameraObject->getComponent<eng::Camera>() : nullptr);

    for (GuidesInfo::GuidesType type : types) guides->guides.push_back({type, overlay(*guides, top, type)});
    return guides;
}

} // namespace quiz
