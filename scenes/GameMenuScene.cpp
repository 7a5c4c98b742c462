/*
 * Builds the complete "GameMenu" scene: a UI root, the hub component under it, the sub-menu slots,
 * the header, bar and notices, then the settings dialog and the guides. The builders share the hub
 * and write the objects they make into its fields, so the hub exists before any of them runs. The
 * parts also append to one list of guides, which is handed on at the very end. Positions are
 * measured from the centre of a 720 by 1280 screen.
 */
#include "scenes/GameMenuScene.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Builder.h"
#include "menus/GameMenu.h"
#include "menus/MenuSetting.h"
#include "scenes/GameMenuParts.h"
#include "scenes/GuidesInfoBuilder.h"
#include "scenes/MenuSettingBuilder.h"

#include <string>

namespace quiz {

namespace {

// Constructing this object during static initialisation hands the scene's name and its build
// function to the registry, so nothing here calls build directly. It takes effect only if this
// file is linked into the program.
const eng::SceneRegistry::Scene registration(GameMenuScene::kSceneName, &GameMenuScene::build);

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kInk{0.22f, 0.14f, 0.1f, 1};
// The header strip is 130 high, so around 575 it covers 640 down to 510, with text rows at 605 and
// 545. The bar mirrors it at -575, which leaves 1020 between them for the sub menus; changing
// either means changing their backgrounds too.
constexpr float kHeaderY = 575;
constexpr float kRow1 = kHeaderY + 30; // name, hearts and their clock
constexpr float kRow2 = kHeaderY - 30; // level and experience, diamonds, coins
constexpr float kBarY = -575;
constexpr eng::Vec2 kBarButton{140, 120};

// TEXT equals GameMenuPart::TEXT_DEPTH, the depth label() uses by default, so labels made without
// a depth land here. Badges come above it because they overlap their button.
enum Depth { BACK = 0, BODY = 1, FILL = 2, ICON = 3, TEXT = 4, BADGE = 5, BADGE_TEXT = 6 };

// Makes the moving part of a gauge, to be laid over a back of the same size. Only the type and
// direction are set; how full it is comes from the hub.
ui::Sprite* filled(eng::Object* parent, std::string name, std::string sprite, eng::Vec2 position,
                   eng::Vec2 size) {
    ui::Sprite* s = ui::Builder::sprite(parent, std::move(name), std::move(sprite), position, size, FILL);
    s->setType(ui::Sprite::Type::Filled);
    s->setFillDirection(ui::Sprite::FillDirection::Horizontal);
    return s;
}

// The liquid of the heart gauge: clear above, red below a bright crest. Its texture shows a third of
// the picture at a time; the hub scrolls it with the fill, so the crest follows the gauge.
eng::Texture* heartLinePicture(eng::Engine& engine) {
    // Rows below 32 are red, rows 32 to 34 form the crest, and 35 to 63 keep the transparent
    // colour each pixel starts with. The picture does not vary in x, so a width of 4 is enough.
    constexpr int kWidth = 4, kHeight = 64, kCrest = 32;
    eng::Texture* picture = eng::Texture::create(engine, kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            eng::Color c{0, 0, 0, 0};
            if (y < kCrest)
                c = {0.9f, 0.15f, 0.25f, 0.85f};
            else if (y < kCrest + 3)
                c = {1, 0.75f, 0.8f, 1};
            picture->setPixel(x, y, c);
        }
    picture->apply();
    return picture;
}

void headIcon(eng::Engine& engine, eng::Object* header, GameMenu& hub) {
    ui::Button* button =
        ui::Builder::button(header, "BtnHeadIcon", "menu_head_frame", {-290, kHeaderY}, {120, 120}, BODY);
    hub.btnHeadIconObj = &button->object();
    // The portraits hang under the button, all on one spot, and follow it when it moves. Entry
    // rank - 1 of headIconSprites is the portrait of that rank.
    eng::Object* icons = engine.createObject("HeadIcons", &button->object());
    icons->setLayer(header->layer());
    for (int rank = 1; rank <= 5; ++rank)
        hub.headIconSprites.emplace_back(ui::Builder::sprite(icons, "HeadIcon" + std::to_string(rank),
                                                             "menu_head_syla" + std::to_string(rank), {0, 0},
                                                             {100, 100}, ICON));
    // Built under the header; the hub moves it beside the portraits when it starts.
    hub.headIconRenderer = GameMenuPart::quadRenderer(header, "HeadIconRenderer", {100, 100});
    // The box runs from -225 to 25 and the portrait frame ends at -230, so the left-aligned name
    // starts just beside it.
    hub.playerNameLabel = GameMenuPart::label(header, "PlayerName", {-100, kRow1}, {250, 44}, kWhite, 30,
                                              ui::Label::Alignment::Left);
}

// The coin group is the diamond group moved 200 to the right. Numbers are right-aligned in a box
// ending 10 inside the plate (140 against 150 for diamonds), so longer amounts grow towards the
// icon.
void wallet(eng::Object* header, GameMenu& hub) {
    ui::Builder::sprite(header, "DiamondBack", "menu_value_back", {55, kRow2}, {190, 44}, BACK);
    ui::Builder::sprite(header, "DiamondIcon", "menu_icon_diamond", {-20, kRow2}, {40, 40}, ICON);
    hub.diamondLabel = GameMenuPart::label(header, "DiamondLabel", {70, kRow2}, {140, 40}, kWhite, 28,
                                           ui::Label::Alignment::Right);
    ui::Builder::sprite(header, "CoinBack", "menu_value_back", {255, kRow2}, {190, 44}, BACK);
    ui::Builder::sprite(header, "CoinIcon", "menu_icon_coin", {180, kRow2}, {40, 40}, ICON);
    hub.coinLabel = GameMenuPart::label(header, "CoinLabel", {270, kRow2}, {140, 40}, kWhite, 28,
                                        ui::Label::Alignment::Right);
}

void gauges(eng::Engine& engine, eng::Object* header, GameMenu& hub) {
    ui::Builder::sprite(header, "LevelBack", "menu_level_back", {-200, kRow2}, {50, 50}, BACK);
    hub.levelLabel = GameMenuPart::label(header, "LevelLabel", {-200, kRow2}, {50, 40}, kWhite, 28);
    ui::Builder::sprite(header, "ExpBack", "menu_gauge_back", {-110, kRow2}, {120, 30}, BODY);
    // Same place and size as its back, one depth higher, so the uncovered part of the back shows
    // how much is missing.
    hub.expSprite = filled(header, "ExpSprite", "menu_gauge_exp", {-110, kRow2}, {120, 30});
    hub.expLabel = GameMenuPart::label(header, "ExpLabel", {-110, kRow2}, {120, 30}, kWhite, 22);

    ui::Builder::sprite(header, "HeartBack", "menu_gauge_back", {140, kRow1}, {200, 44}, BODY);
    hub.heartSprite = filled(header, "HeartSprite", "menu_gauge_heart", {140, kRow1}, {200, 44});
    eng::MeshRenderer* line = GameMenuPart::quadRenderer(header, "HeartLine", {200, 44});
    line->material().mainTexture = heartLinePicture(engine);
    // The window is 0.335 of 64 rows, about 21. At offset 0 it holds nothing but red; at offset
    // 0.5 it starts on the crest at row 32 and is clear above it.
    line->material().mainTextureScale = {1, 0.335f};
    hub.heartLineRenderer = line;
    // Over the liquid line, which draws after the header's own widgets.
    eng::Object* texts = &ui::Builder::panel(header, "HeartTexts", GameMenuPart::HEADER_DEPTH + 1)->object();
    hub.heartLabel = GameMenuPart::label(texts, "HeartLabel", {140, kRow1}, {120, 40}, kWhite, 26);
    // This label stands to the right of the gauge, from 250 on where the gauge ends at 240, so the
    // liquid cannot cover it and it can stay in the header's own panel.
    hub.heartRecoveryTimeLabel =
        GameMenuPart::label(header, "HeartRecoveryTime", {300, kRow1}, {100, 40}, kWhite, 26);
}

// A bar button with its caption and, unless `badge` is null, a badge with its label.
eng::Object* barButton(eng::Object* bar, std::string name, float x, eng::Ref<ui::Label>* caption,
                       eng::Object** badge, eng::Ref<ui::Label>* badgeLabel) {
    // `name` also selects the picture: "Shop" gives the object "BtnShop" and the sprite
    // "menu_bar_Shop", so renaming a button changes the sprite it asks for.
    ui::Button* b = ui::Builder::button(bar, "Btn" + name, "menu_bar_" + name, {x, kBarY}, kBarButton, BODY);
    eng::Object* o = &b->object();
    ui::Label* text = GameMenuPart::label(o, "Label", {0, -38}, {130, 36}, kWhite, 24);
    // With a caption reference the text is left for the hub to set; without one the button gets
    // its fixed text here.
    if (caption)
        *caption = text;
    else
        text->setText("Home");
    // `badge` and `badgeLabel` go together: a non-null badge means the label is written through
    // badgeLabel as well. The label is a child of the mark and goes wherever the mark goes.
    if (badge) {
        ui::Sprite* mark = ui::Builder::sprite(o, "Badge", "menu_badge", {48, 42}, {64, 36}, BADGE);
        *badge = &mark->object();
        ui::Label* t = GameMenuPart::label(&mark->object(), "BadgeLabel", {0, 0}, {60, 32}, kWhite, 22);
        // label() left it at 4, under the badge's own 5.
        t->setDepth(BADGE_TEXT);
        *badgeLabel = t;
    }
    return o;
}

void bar(eng::Object* hubObject, GameMenu& hub) {
    eng::Object* barRoot = &ui::Builder::panel(hubObject, "Bar", GameMenuPart::HEADER_DEPTH)->object();
    ui::Sprite* back = ui::Builder::sprite(barRoot, "BarBack", "menu_bar_back", {0, kBarY}, {720, 130}, BACK);
    ui::Builder::collider(*back); // a press between the buttons stays on the bar
    // One local serves all the badges. Each call overwrites it, so its value has to be stored in
    // the hub before the next button is built.
    eng::Object* badge = nullptr;
    // Five buttons share the 720 wide bar in steps of 144, from -288 to 288; at 140 wide they
    // leave 4 between neighbours. Home has neither a hub caption nor a badge.
    hub.btnMenuHomeObj = barButton(barRoot, "Home", -288, nullptr, nullptr, nullptr);
    hub.btnMenuEntertainmentObj = barButton(barRoot, "Entertainment", -144, &hub.entertainmentLabel, &badge,
                                            &hub.entertainmentNumberLabel);
    // For this badge the hub keeps the widget, not the object as for the other three.
    hub.entertainmentNumberWidget = badge->getComponent<ui::Widget>();
    hub.btnMenuShopObj = barButton(barRoot, "Shop", 0, &hub.shopLabel, &badge, &hub.shopNumberLabel);
    hub.shopNumberObj = badge;
    hub.btnMenuMissionObj =
        barButton(barRoot, "Mission", 144, &hub.missionLabel, &badge, &hub.missionNumberLabel);
    hub.missionNumberObj = badge;
    hub.btnMenuCommunityObj =
        barButton(barRoot, "Community", 288, &hub.communityLabel, &badge, &hub.communityNumberLabel);
    hub.communityNumberObj = badge;
}

void header(eng::Engine& engine, eng::Object* hubObject, GameMenu& hub) {
    eng::Object* headerRoot = &ui::Builder::panel(hubObject, "Header", GameMenuPart::HEADER_DEPTH)->object();
    ui::Sprite* back =
        ui::Builder::sprite(headerRoot, "HeaderBack", "menu_header_back", {0, kHeaderY}, {720, 130}, BACK);
    // A press between the header's buttons ends on the strip instead of passing to what lies
    // below.
    ui::Builder::collider(*back);
    headIcon(engine, headerRoot, hub);
    wallet(headerRoot, hub);
    gauges(engine, headerRoot, hub);
    // At height 480 the button covers 505 to 455, hanging below the strip. The sub menus' title
    // bar, centred on 385 and 110 high, starts at 440 and so stays clear of it.
    ui::Button* settings = ui::Builder::button(headerRoot, "BtnSetting", "menu_btn_setting",
                                               {-290, kHeaderY - 95}, {120, 50}, BODY);
    GameMenuPart::label(&settings->object(), "Label", {0, 0}, {110, 40}, kWhite, 22)->setText("Settings");
    hub.btnMenuSettingObj = &settings->object();
}

// The template row of the notices, under a root at the screen's left edge: the row slides in from
// beyond the edge, so its widget grows to the right of its pivot.
void notices(eng::Engine& engine, eng::Object* hubObject, GameMenu& hub) {
    eng::Object* noticeRoot =
        &ui::Builder::panel(hubObject, "Notices", GameMenuPart::HEADER_DEPTH + 1)->object();
    noticeRoot->transform().setLocalPosition({-360, 300, 0});
    ui::Sprite* row =
        ui::Builder::sprite(noticeRoot, "NoticeItem", "menu_notice_back", {0, 0}, {300, 100}, BACK);
    row->setPivot(ui::Widget::Pivot::Left);
    eng::Object* o = &row->object();
    auto* item = o->addComponent<StructNoticeItem>();
    item->mainWidget = row;
    eng::Object* icons = engine.createObject("Icons", o);
    icons->setLayer(o->layer());
    icons->transform().setLocalPosition({50, 0, 0});
    // The icons lie on one spot, and entry i of iconObjs shows "menu_notice_icon" + i, so the
    // sprites' numbering has to match the indices the item is used with.
    for (int i = 0; i < StructNoticeItem::ICON_COUNT; ++i)
        item->iconObjs.emplace_back(&ui::Builder::sprite(icons, "Icon" + std::to_string(i),
                                                         "menu_notice_icon" + std::to_string(i), {0, 0},
                                                         {70, 70}, ICON)
                                         ->object());
    // The array's size is tied to TIP_COUNT: lowering the count stops the build, while raising it
    // leaves null entries at the end, so a text must be added with it.
    static constexpr const char* kTips[StructNoticeItem::TIP_COUNT] = {"Complete!", "Got!", "Message"};
    for (int i = 0; i < StructNoticeItem::TIP_COUNT; ++i) {
        ui::Label* tip = GameMenuPart::label(o, "Tip" + std::to_string(i), {180, 25}, {160, 30}, kInk, 22,
                                             ui::Label::Alignment::Left);
        tip->setText(kTips[i]);
        item->tipObjs.emplace_back(&tip->object());
    }
    ui::Label* message =
        GameMenuPart::label(o, "MessageLabel", {100, -15}, {150, 36}, kWhite, 26, ui::Label::Alignment::Left);
    message->setPivot(ui::Widget::Pivot::Left);
    // The label may outgrow its 150 width, and with the left pivot it does so to the right, away
    // from the icon.
    message->setOverflow(ui::Label::Overflow::ResizeFreely);
    item->messageLabel = message;
    hub.noticeItem = item;
}

// One inactive object per slot under the hub, each filled by its part.
void subMenus(eng::Engine& engine, ui::UIRoot& root, GameMenu& hub,
              std::vector<GuidesInfo::GuidesType>& guides) {
    using Build = void (*)(GameMenuPart&);
    // The order matters: the result part copies the hub's menuStage, so the stage entry has to
    // come before it.
    const std::pair<const char*, Build> parts[] = {
        {"MenuWorld", &GameMenuParts::world},
        {"MenuStage", &GameMenuParts::stage},
        {"MenuResult", &GameMenuParts::result},
        {"MenuCommunity", &GameMenuParts::community},
        {"MenuMission", &GameMenuParts::mission},
        {"MenuShop", &GameMenuParts::shop},
        {"MenuEntertainment", &GameMenuParts::entertainment},
    };
    for (const auto& [name, build] : parts) {
        eng::Object* slot = engine.createObject(name, &hub.object());
        // Set before the part runs, because the shared helpers copy the layer from their parent.
        slot->setLayer(hub.object().layer());
        // Switched off before it is filled, so the part adds its components to an inactive object.
        slot->setActive(false);
        // Lives for one turn of the loop and holds references, so a part must store what it needs
        // in its menu or the hub and not keep the part itself.
        GameMenuPart part{engine, root, hub, *slot, guides};
        build(part);
    }
}

} // namespace

void GameMenuScene::build(eng::Engine& engine) {
    ui::UIRoot* root = ui::Builder::root(engine);
    eng::Object* rootObject = &root->object();
    eng::Object* hubObject = engine.createObject("GameMenu", rootObject);
    hubObject->setLayer(rootObject->layer());
    auto* hub = hubObject->addComponent<GameMenu>();

    // Starts with the one guide that no part below has to ask for; the parts add theirs while
    // subMenus runs.
    std::vector<GuidesInfo::GuidesType> guides{GuidesInfo::StageStart};
    subMenus(engine, *root, *hub, guides);
    header(engine, hubObject, *hub);
    bar(hubObject, *hub);
    notices(engine, hubObject, *hub);
    // The assignment comes first because settingBuilt copies this field into the results menu.
    hub->menuSetting = MenuSettingBuilder::build(*root);
    GameMenuParts::settingBuilt(*hub);
    // Called last, since the list is complete only after every part has run.
    GuidesInfoBuilder::build(*root, guides);
}

} // namespace quiz
