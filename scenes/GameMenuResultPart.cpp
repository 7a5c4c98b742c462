// The result part of "GameMenu": builds the results menu and its four mode panels into part.slot and
// sets the hub's menuResult.
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "gameplay/results/MenuResult.h"
#include "gameplay/results/ResultChallenge.h"
#include "gameplay/results/ResultStage.h"
#include "gameplay/results/ResultSurvival.h"
#include "gameplay/results/ResultTimeAttack.h"
#include "menus/GameMenu.h"
#include "scenes/GameMenuParts.h"
#include "scenes/TouchAreaBuilder.h"
#include "toolkit/GTouch.h"

#include <string>

namespace quiz {

namespace {

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kInk{0.22f, 0.14f, 0.1f, 1};
// Between the header and the bar: the taps on the results never reach the bar, nor the world beneath.
constexpr eng::Vec2 kBody{720, 1020};
// Labels are 260 wide, so around these centres the captions span -280 to -20 and the values 40 to
// 300, both inside the 640 wide panel back.
constexpr float kCaptionX = -150;
constexpr float kValueX = 170;
// These order widgets within one panel only. text() puts labels at TEXT, level with the icons and
// gauge fills, so a label that has to cover such a sprite must be raised to TOP afterwards.
enum Depth { BACK = 0, BODY = 1, TEXT = 2, TOP = 3 };

// A left-aligned label of the panels' size.
ui::Label* text(eng::Object* parent, std::string name, eng::Vec2 position, int fontSize = 30,
                eng::Color color = kInk) {
    return GameMenuPart::label(parent, std::move(name), position, {260, 44}, color, fontSize,
                               ui::Label::Alignment::Left, TEXT);
}

// A burst that emits for half a second and does not loop. The object is returned rather than the
// particle system, because that is what the panels' fields are given.
eng::Object* particle(eng::Object* parent, std::string name, eng::Vec2 position) {
    eng::Object* o = GameMenuPart::node(parent, std::move(name), position);
    auto* system = o->addComponent<eng::ParticleSystem>();
    system->duration = 0.5f;
    system->startLifetime = 0.5f;
    system->loop = false;
    return o;
}

// The back is 820 high around -40, so it covers 370 down to -450; rows placed by the callers have
// to stay in that range, while the stars and the banner deliberately sit higher.
eng::Object* panelRoot(eng::Object* menu, std::string name) {
    eng::Object* o = GameMenuPart::node(menu, std::move(name), {0, 0});
    ui::Builder::sprite(o, "PanelBack", "result_panel_back", {0, -40}, {640, 820}, BODY);
    return o;
}

// A caption on the left and its value on the right, at height y.
ui::Label* valueRow(eng::Object* panel, const std::string& name, float y, eng::Ref<ui::Label>& caption) {
    // One call fills two fields: the caption goes out through the reference and the value label is
    // the return value. For "BestScore" the objects are called "BestScoreName" and "BestScore".
    caption = text(panel, name + "Name", {kCaptionX, y});
    return text(panel, name, {kValueX, y});
}

// ---- the stage panel ----

void stagePanel(eng::Object* menuObj, MenuResult& menu) {
    eng::Object* o = panelRoot(menuObj, "ResultStage");
    auto* panel = o->addComponent<ResultStage>();
    panel->totalScoreLabel = valueRow(o, "TotalScore", 300, panel->scoreNameLabel);
    panel->levelScoreLabel = valueRow(o, "LevelScore", 220, panel->levelBonusNameLabel);
    panel->timeScoreLabel = valueRow(o, "TimeScore", 160, panel->timeBonusNameLabel);
    panel->itemScoreLabel = valueRow(o, "ItemScore", 100, panel->itemBonusNameLabel);
    panel->bestScoreLabel = valueRow(o, "BestScore", 20, panel->bestScoreNameLabel);
    // The rates repeat the heights 220, 160 and 100 of the level, time and item rows above, so
    // moving one of those rows means moving its rate as well.
    panel->levelBonusLabel = text(o, "LevelBonusRate", {20, 220}, 24);
    panel->timeBonusLabel = text(o, "TimeBonusRate", {20, 160}, 24);
    panel->itemBonusLabel = text(o, "ItemBonusRate", {20, 100}, 24);
    ui::Builder::sprite(o, "ExpIcon", "result_icon_exp", {-200, -80}, {60, 60}, TEXT);
    panel->expLabel = text(o, "ExpGain", {-60, -80});
    ui::Builder::sprite(o, "CoinIcon", "menu_icon_coin", {100, -80}, {60, 60}, TEXT);
    panel->coinLabel = text(o, "CoinGain", {220, -80});

    // Everything in the gauge is placed relative to this node, so the whole gauge moves, and can
    // be switched, through sylaExpPotionObj.
    eng::Object* potion = GameMenuPart::node(o, "SylaExpPotion", {0, -220});
    panel->sylaExpPotionObj = potion;
    ui::Builder::sprite(potion, "GaugeBack", "menu_gauge_back", {0, 0}, {400, 40}, BODY);
    ui::Sprite* fill = ui::Builder::sprite(potion, "GaugeFill", "result_gauge_syla", {0, 0}, {400, 40}, TEXT);
    // A filled sprite shows only the share given by its fill amount, which is not set here.
    fill->setType(ui::Sprite::Type::Filled);
    panel->sylaExpSprite = fill;
    panel->sylaExpPercentLabel = text(potion, "GaugePercent", {0, 0}, 26, kWhite);
    // The fill is at TEXT, the depth text() gives every label, so the percentage is lifted to TOP
    // to be drawn over it.
    panel->sylaExpPercentLabel->setDepth(TOP);
    // At BACK the glow lies behind the gauge, and being 430 by 60 against 400 by 40 it shows as a
    // rim of 15 at the sides and 10 above and below.
    panel->sylaExpEffectObj =
        &ui::Builder::sprite(potion, "GaugeGlow", "result_gauge_glow", {0, 0}, {430, 60}, BACK)->object();
    panel->sylaExpEffectParticle = particle(potion, "GaugeParticle", {0, 0});

    // The three arrays run in parallel: entry k gives the position, the star field and the
    // particle field of the same star. The last two hold addresses of the panel's own references,
    // so the loop writes straight into the panel.
    const eng::Vec2 stars[] = {{-150, 420}, {0, 450}, {150, 420}};
    eng::Ref<eng::Object>* starObjs[] = {&panel->star01Obj, &panel->star02Obj, &panel->star03Obj};
    eng::Ref<eng::Object>* particles[] = {&panel->star01Particle, &panel->star02Particle,
                                          &panel->star03Particle};
    for (int k = 0; k < 3; ++k) {
        // Object names count from 1: k = 0 builds "StarBack1", "Star1" and "StarParticle1" at
        // {-150, 420}. The back goes to no field, so it stays in place whatever is done with the
        // star over it.
        const std::string n = std::to_string(k + 1);
        ui::Builder::sprite(o, "StarBack" + n, "result_star_back", stars[k], {110, 110}, BODY);
        *starObjs[k] =
            &ui::Builder::sprite(o, "Star" + n, "result_star", stars[k], {110, 110}, TEXT)->object();
        *particles[k] = particle(o, "StarParticle" + n, stars[k]);
    }
    menu.resultStage = panel;
}

// ---- the ranked panels ----

template <class Row, class ValueField>
void rankRow(eng::Object* ranking, const std::string& name, float y, Row& row, ValueField value) {
    // The row's parts hang under this node at height 0, so contentObj stands for the complete row
    // and y is applied once.
    eng::Object* o = GameMenuPart::node(ranking, name, {0, y});
    row.contentObj = o;
    row.lineObj = &ui::Builder::sprite(o, "Line", "result_rank_line", {0, 0}, {560, 6}, BODY)->object();
    row.rankLabel = text(o, "Rank", {-220, 0}, 28);
    row.nameLabel = text(o, "Name", {-40, 0}, 28);
    // `value` is a pointer to a member, which lets the same code fill the score label of one row
    // type and the time label of another.
    row.*value = text(o, "Value", {190, 0}, 28);
}

// Shared by the three ranked panels. The player's row is in the middle at 0 with the neighbours 75
// above and below, which leaves 45 from the outer rows' centres to the edge of the 240 high back.
// The heading is a child of `o`, not of rankingContentObj, so hiding the ranking does not hide it.
template <class Panel, class ValueField>
void ranking(eng::Object* o, Panel& panel, ValueField value) {
    panel.myRankingNameLabel = text(o, "MyRankingName", {0, -100});
    eng::Object* rankingObj = GameMenuPart::node(o, "Ranking", {0, -240});
    ui::Builder::sprite(rankingObj, "RankingBack", "result_rank_back", {0, 0}, {600, 240}, BODY);
    panel.rankingContentObj = rankingObj;
    rankRow(rankingObj, "Previous", 75, panel.previousContent, value);
    rankRow(rankingObj, "Self", 0, panel.selfContent, value);
    rankRow(rankingObj, "Next", -75, panel.nextContent, value);
}

// Fills what the challenge and survival panels have in common, matching fields by name, so a field
// renamed in one class must be renamed in the other.
template <class Panel>
void scorePanel(eng::Object* o, Panel& panel) {
    panel.totalScoreLabel = valueRow(o, "TotalScore", 300, panel.scoreNameLabel);
    panel.levelScoreLabel = valueRow(o, "LevelScore", 220, panel.levelBonusNameLabel);
    panel.levelBonusLabel = text(o, "LevelBonusRate", {20, 220}, 24);
    panel.bestScoreLabel = valueRow(o, "BestScore", 140, panel.bestScoreNameLabel);
    // The three effects line up on the total score's row, at x 90, 170 and 250.
    panel.scoreEffectParticle = particle(o, "ScoreEffect", {kValueX, 300});
    panel.scoreGetParticle01 = particle(o, "ScoreGet01", {kValueX - 80, 300});
    panel.scoreGetParticle02 = particle(o, "ScoreGet02", {kValueX + 80, 300});
    // The challenge row's member is used for both panels, which compiles only while survival's
    // rows have that type or derive from it.
    ranking(o, panel, &ResultChallenge::RankContent::scoreLable);
}

void challengePanel(eng::Object* menuObj, MenuResult& menu) {
    eng::Object* o = panelRoot(menuObj, "ResultChallenge");
    auto* panel = o->addComponent<ResultChallenge>();
    scorePanel(o, *panel);
    menu.resultChallenge = panel;
}

void survivalPanel(eng::Object* menuObj, MenuResult& menu) {
    eng::Object* o = panelRoot(menuObj, "ResultSurvival");
    auto* panel = o->addComponent<ResultSurvival>();
    scorePanel(o, *panel);
    // Height 60 continues the score rows' step of 80 below the best score at 140.
    panel->timeSpentLabel = valueRow(o, "TimeSpent", 60, panel->timeSpentNameLabel);
    menu.resultSurvival = panel;
}

void timeAttackPanel(eng::Object* menuObj, MenuResult& menu) {
    eng::Object* o = panelRoot(menuObj, "ResultTimeAttack");
    auto* panel = o->addComponent<ResultTimeAttack>();
    panel->currentTimeLabel = valueRow(o, "CurrentTime", 300, panel->currentTimeNameLabel);
    panel->bestTimeLabel = valueRow(o, "BestTime", 200, panel->bestTimeNameLabel);
    panel->timeParticle = particle(o, "TimeEffect", {kValueX, 300});
    panel->starParticle01 = particle(o, "Star01", {kValueX - 80, 300});
    panel->starParticle02 = particle(o, "Star02", {kValueX + 80, 300});
    // Times are ranked here instead of scores, so the rows receive their value through timeLable.
    ranking(o, *panel, &ResultTimeAttack::RankContent::timeLable);
    menu.resultTimeAttack = panel;
}

// ---- the banner and the level-up ----

void banner(eng::Object* menuObj, MenuResult& menu) {
    eng::Object* title = GameMenuPart::node(menuObj, "ClearTitle", {0, 400});
    // A panel of its own, two above the menu's, draws the banner over the result panels even
    // though both use the same depths inside their panels. It remains far below HEADER_DEPTH.
    title->addComponent<ui::Panel>()->setDepth(GameMenuPart::SUB_MENU_DEPTH + 2);
    ui::Builder::sprite(title, "Banner", "result_title_banner", {0, 0}, {600, 140}, BODY);
    menu.clearTitleObj = title;
    menu.clearTitleLabel = text(title, "Title", {0, 10}, 44, kWhite);
    // Placed relative to the banner: -60 under a node at 400 comes out at 340, and it follows the
    // banner when that moves.
    eng::Object* failed = GameMenuPart::node(title, "ClearFailed", {0, -60});
    menu.clearFailedTitleObj = failed;
    menu.clearFailedTitleLabel = text(failed, "SubTitle", {0, 0}, 28, kWhite);
}

void levelUp(eng::Object* menuObj, MenuResult& menu) {
    eng::Object* o = GameMenuPart::node(menuObj, "LevelUp", {0, 0});
    // One above the banner's panel, so the dark mask covers the banner and the results, while the
    // header and bar at 1000 stay in front of it.
    o->addComponent<ui::Panel>()->setDepth(GameMenuPart::SUB_MENU_DEPTH + 3);
    menu.levelUpObj = o;
    ui::Sprite* mask = ui::Builder::sprite(o, "Mask", "menu_mask", {0, 0}, {720, 1280}, BACK);
    mask->setColor({0, 0, 0, 0.6f});
    menu.lvupMaskSprite = mask;
    eng::Object* girl = GameMenuPart::node(o, "Girl", {0, 60});
    menu.lvupGirlObj = girl;
    // The five figures are stacked on one spot, and entry rank - 1 of the list holds the figure of
    // that rank, so the order of insertion matters.
    for (int rank = 1; rank <= 5; ++rank)
        menu.lvupGirlCharaObjs.emplace_back(&ui::Builder::sprite(girl, "Syla" + std::to_string(rank),
                                                                 "result_syla" + std::to_string(rank), {0, 0},
                                                                 {480, 640}, BODY)
                                                 ->object());
    // "LEVEL UP" letter by letter; the gap between the words is an empty entry.
    const std::string caption = "LEVEL UP";
    // Index i in levelUpLabels matches character i of the caption. The space at 5 gets an empty
    // reference, so code walking the list has to skip a null there. Positions run from -210 for i
    // = 0 to 210 for i = 7, with the gap left at 90.
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == ' ') {
            menu.levelUpLabels.emplace_back();
            continue;
        }
        const float x = -210 + 60 * static_cast<float>(i);
        ui::Label* letter = text(o, std::string("Letter") + std::to_string(i), {x, -330}, 64, kWhite);
        letter->setText(std::string(1, caption[i]));
        menu.levelUpLabels.emplace_back(letter);
    }
}

} // namespace

void GameMenuParts::result(GameMenuPart& part) {
    eng::Object* menuObj = &part.slot;
    // The menu's own panel: its widgets draw, and take presses, above the world's.
    menuObj->addComponent<ui::Panel>()->setDepth(GameMenuPart::SUB_MENU_DEPTH);
    auto* menu = menuObj->addComponent<MenuResult>();
    // Read once, at this moment, so the stage part must have run before this one; if the hub's
    // slot is empty now, the menu gets an empty reference.
    menu->menuStage = part.hub.menuStage;

    ui::Sprite* background =
        ui::Builder::sprite(menuObj, "Background", "result_background", {0, 0}, kBody, BACK);
    ui::Builder::collider(*background);
    menu->backgroundObj = background;
    // The camera is looked up by object name under the flat root. When there is none the touch
    // area is built with a null camera instead of the lookup being dereferenced.
    eng::Object* cameraObject = part.root.object().find("Camera");
    GTouch* touch =
        TouchAreaBuilder::touchArea(menuObj, "FullscreenTouch", {0, 0}, kBody,
                                    cameraObject ? cameraObject->getComponent<eng::Camera>() : nullptr);
    // The area's size comes from its widget when the menu initialises.
    touch->object().addComponent<ui::Widget>()->setDimensions(static_cast<int>(kBody.x),
                                                              static_cast<int>(kBody.y));
    menu->fullscreenTouch = touch;

    stagePanel(menuObj, *menu);
    challengePanel(menuObj, *menu);
    survivalPanel(menuObj, *menu);
    timeAttackPanel(menuObj, *menu);
    banner(menuObj, *menu);
    levelUp(menuObj, *menu);

    // The slot is filled last, when the menu has all its panels; settingBuilt later finds the menu
    // through it.
    part.hub.menuResult = menu;
    // Appended to the list all parts share, which is read only after the last part has run.
    for (GuidesInfo::GuidesType type :
         {GuidesInfo::StageResult, GuidesInfo::BackMain, GuidesInfo::MainButtons})
        part.guides.push_back(type);
}

// Runs once the hub's menuSetting is set; during result() the dialog does not exist yet, so it
// could not be copied there. The cast yields null for an empty slot or another menu type, and the
// call then does nothing.
void GameMenuParts::settingBuilt(GameMenu& hub) {
    if (auto* results = dynamic_cast<MenuResult*>(hub.menuResult.get()))
        results->menuSetting = hub.menuSetting;
}

} // namespace quiz
