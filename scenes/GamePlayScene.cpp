/*
 * Builds the widget tree of the quiz screen and stores references to its parts in one GamePlay
 * component. The registry gets build together with the scene's name; build creates the UI root and
 * the GamePlay object, then passes both through one function per area of the screen. Those
 * functions share the GamePlay they fill and a few constants, and return nothing. Positions are
 * relative to the parent object, with the origin at the centre and y pointing up. Depths decide
 * what covers what, from the backgrounds at -10 to the game-end panel at 20.
 */
#include "scenes/GamePlayScene.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Builder.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "menus/MenuSetting.h"
#include "gameplay/GamePlay.h"
#include "gameplay/QuestionItem.h"
#include "scenes/GuidesInfoBuilder.h"
#include "scenes/MenuSettingBuilder.h"

#include <string>

namespace quiz {

namespace {

// Nothing here reads this constant. Constructing it is what hands the name and the build function
// to the registry.
const eng::SceneRegistry::Scene registration(GamePlayScene::kSceneName, &GamePlayScene::build);

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kBlack{0, 0, 0, 1};

// The two rows' label colours are the quiz's palettes (before, correct, wrong):
// all six differ.
struct Palette {
    eng::Color before, correct, wrong;
};
// Values follow the member order before, correct, wrong. The correct and wrong colours of kNormal
// also tint the two answer counts in the header, so a change here shows there too.
const Palette kNormal{{0.16f, 0.18f, 0.26f, 1}, {0.10f, 0.58f, 0.22f, 1}, {0.82f, 0.16f, 0.14f, 1}};
const Palette kFever{{0.55f, 0.22f, 0.05f, 1}, {0.05f, 0.45f, 0.70f, 1}, {0.62f, 0.05f, 0.48f, 1}};

// Shared by the two rows and the focus marker, which keeps them aligned. The clip region is 450
// high and so ends at 225; the 84-high marker at 180 reaches up to 222 and just fits.
constexpr float kRowTop = 180;
constexpr float kRowWidth = 600;

ui::Label* centred(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                   eng::Color color, std::string text, int fontSize, int depth = 5) {
    ui::Label* l =
        ui::Builder::label(parent, std::move(name), position, size, color, std::move(text), fontSize);
    l->setAlignment(ui::Label::Alignment::Center);
    l->setDepth(depth);
    return l;
}

// Makes a plain object without a widget, for grouping. The parent's layer is copied by hand so
// that the new branch stays on the same layer as the UI above it.
eng::Object* group(eng::Object* parent, std::string name, eng::Vec3 position = {0, 0, 0}) {
    eng::Object* o = parent->engine().createObject(std::move(name), parent);
    o->setLayer(parent->layer());
    o->transform().setLocalPosition(position);
    return o;
}

// Sets what the tweeners have in common. The end values are left to the caller because their type
// depends on T: a number for alpha, a vector for scale.
template <class T>
T* tweener(eng::Object& o, ui::Tweener::Style style, float duration) {
    T* t = o.addComponent<T>();
    t->style = style;
    t->duration = duration;
    return t;
}

// Builds one equation row and fills its QuestionItem. The normal and the fever row come from here
// with the same geometry and differ in name and palette.
QuestionItem* row(eng::Object* parent, std::string name, const Palette& palette) {
    eng::Object* o = group(parent, std::move(name), {0, kRowTop, 0});
    auto* item = o->addComponent<QuestionItem>();
    // Cells 3 and 5 start in the correct and wrong colours and the rest in the before colour, so
    // the finished row carries its whole palette in its labels.
    const eng::Color colors[5] = {palette.before, palette.before, palette.correct, palette.before,
                                  palette.wrong};
    // Pointers to the item's reference fields, not to labels, so that the loop can assign the
    // fields through them.
    eng::Ref<ui::Label>* cells[5] = {&item->numLabel01, &item->numLabel02, &item->numLabel03,
                                     &item->numLabel04, &item->numLabel05};
    // Cells are 112 apart and 110 wide, which leaves gaps of 2. Index 0 gives x = -224, index 2
    // gives 0 and index 4 gives 224, so the row is centred on its object.
    for (int i = 0; i < 5; ++i)
        *cells[i] = centred(o, "NumLabel0" + std::to_string(i + 1),
                            {-224.0f + 112.0f * static_cast<float>(i), 0}, {110, 72}, colors[i], "", 52, 4);
    // x = -300 is the left end of the 600-wide row. With the pivot on the left the strike is
    // anchored there, so a change of its width moves the right end.
    ui::Sprite* strike =
        ui::Builder::sprite(o, "StrikeThrough", "strike_through", {-kRowWidth / 2, 0}, {kRowWidth, 8}, 6);
    strike->setPivot(ui::Widget::Pivot::Left);
    strike->setColor(palette.wrong);
    item->strikeThroughSprite = strike;
    item->bonusMarkWidget =
        ui::Builder::sprite(o, "BonusMark", "bonus_mark", {kRowWidth / 2 - 10, 24}, {40, 40}, 6);
    // Sits at the same point as the bonus mark, (290, 24). It neither loops nor plays on awake, so
    // the burst has to be started by code.
    eng::Object* burst = group(o, "BonusParticle", {kRowWidth / 2 - 10, 24, 0});
    auto* particle = burst->addComponent<eng::ParticleSystem>();
    particle->duration = 0.3f;
    particle->startLifetime = 0.5f;
    particle->loop = false;
    particle->playOnAwake = false;
    item->bonusParticle = particle;
    return item;
}

void header(eng::Object* root, GamePlay& play) {
    play.btnSettingObj =
        &ui::Builder::button(root, "BtnSetting", "btn_setting", {300, 575}, {90, 90}, 3)->object();
    centred(play.btnSettingObj.get(), "Text", {0, 0}, {80, 60}, kWhite, "II", 40);
    play.timeLabel = centred(root, "TimeLabel", {0, 570}, {300, 90}, kWhite, "0.0", 72);
    play.scoreLabel = centred(root, "ScoreLabel", {-190, 490}, {300, 56}, kWhite, "0", 44);
    play.correctCountLabel =
        centred(root, "CorrectCountLabel", {80, 490}, {90, 50}, kNormal.correct, "0", 36);
    play.wrongCountLabel = centred(root, "WrongCountLabel", {170, 490}, {90, 50}, kNormal.wrong, "0", 36);
    play.totalCountLabel = centred(root, "TotalCountLabel", {270, 490}, {110, 50}, kWhite, "0", 36);

    // Track and gauge share place and size. Depth 2 puts the gauge over the translucent track, and
    // with a fill of 0 just the track is seen.
    ui::Sprite* track = ui::Builder::sprite(root, "FeverTrack", "gauge_track", {0, 425}, {600, 32}, 1);
    track->setColor({1, 1, 1, 0.35f});
    ui::Sprite* gauge = ui::Builder::sprite(root, "FeverValue", "gauge_fever", {0, 425}, {600, 32}, 2);
    gauge->setType(ui::Sprite::Type::Filled);
    gauge->setFillAmount(0);
    // Swings the gauge's alpha between 1 and 0.45. It is disabled here, so the gauge stays steady
    // until the tweener is enabled.
    auto* pulse = tweener<ui::TweenAlpha>(gauge->object(), ui::Tweener::Style::PingPong, 0.4f);
    pulse->from = 1;
    pulse->to = 0.45f;
    pulse->setEnabled(false);
    play.feverValueSprite = gauge;

    play.feverScoreLabel = centred(root, "FeverScoreLabel", {0, 365}, {500, 56}, {1, 0.85f, 0.2f, 1}, "", 44);
    // The group is the part to show, hide or move, while the scale tween below works on the label
    // inside it, so the two do not disturb each other.
    play.comboObj = group(root, "Combo", {0, 305, 0});
    play.comboLabel =
        centred(play.comboObj.get(), "ComboLabel", {0, 0}, {400, 60}, {1, 0.95f, 0.5f, 1}, "", 48);
    // Shrinks the label from 1.4 times its size to its normal size, once per play.
    auto* pop = tweener<ui::TweenScale>(play.comboLabel->object(), ui::Tweener::Style::Once, 0.2f);
    pop->from = {1.4f, 1.4f, 1};
    pop->to = {1, 1, 1};
}

// The holder carries the offset of -40 so that GameBook itself rests at local zero. An animation
// of the book can then use zero as its rest position.
void book(eng::Object* root, GamePlay& play) {
    eng::Object* holder = group(root, "BookHolder", {0, -40, 0});
    play.gameBookObj = group(holder, "GameBook");
    ui::Builder::sprite(play.gameBookObj.get(), "BookPage", "book_page", {0, 0}, {680, 520}, -5);
    ui::Panel* list = ui::Builder::panel(play.gameBookObj.get(), "Questions", 1);
    list->setClipping(ui::Panel::Clipping::SoftClip);
    list->setBaseClipRegion({0, 0, 660, 450});
    // Depth 0 keeps the marker behind the cells, which are at 4 in the same panel.
    ui::Sprite* marker =
        ui::Builder::sprite(&list->object(), "ItemFocus", "item_focus", {0, kRowTop}, {640, 84}, 0);
    marker->setColor({1, 1, 1, 0.8f});
    play.itemFocusObj = &marker->object();
    play.questionItem = row(&list->object(), "QuestionItem", kNormal);
    play.feverQuestionItem = row(&list->object(), "FeverQuestionItem", kFever);
}

// The buttons are 310 wide and centred at -175 and 175, so they cover -330 to -20 and 20 to 330: a
// gap of 40 between them and a margin of 30 to each edge of the 720-wide design.
void answerButtons(eng::Object* root, GamePlay& play) {
    ui::Button* right = ui::Builder::button(root, "BtnRight", "btn_right", {-175, -470}, {310, 170}, 3);
    centred(&right->object(), "Text", {0, 0}, {280, 100}, kWhite, "O", 96);
    ui::Button* wrong = ui::Builder::button(root, "BtnWrong", "btn_wrong", {175, -470}, {310, 170}, 3);
    centred(&wrong->object(), "Text", {0, 0}, {280, 100}, kWhite, "X", 96);
    play.btnRightObj = &right->object();
    play.btnWrongObj = &wrong->object();
}

void backgrounds(eng::Object* root, GamePlay& play) {
    ui::Sprite* normal = ui::Builder::sprite(root, "NormalBackground", "bg_play", {0, 0}, {720, 1280}, -10);
    normal->setColor({0.45f, 0.55f, 0.75f, 1});
    ui::Sprite* fever = ui::Builder::sprite(root, "FeverBackground", "bg_fever", {0, 0}, {720, 1280}, -10);
    fever->setColor({0.95f, 0.55f, 0.25f, 1});
    // Both backgrounds have the same place, size and depth, so depth does not settle which one is
    // seen. Separate lists for fever off and fever on let one be shown without the other.
    play.feverEffectOffObjs = {&normal->object()};
    play.feverEffectOnObjs = {&fever->object()};
    play.battleUIObj = group(root, "BattleUI", {0, 0, 0});
    play.battleUIAdjustWidget01 =
        ui::Builder::widget(play.battleUIObj.get(), "BattleUIAdjust01", {0, 330}, {720, 100});
    play.battleUIAdjustWidget02 =
        ui::Builder::widget(play.battleUIObj.get(), "BattleUIAdjust02", {0, -330}, {720, 100});
}

void countdown(eng::Object* root, GamePlay& play) {
    ui::Panel* panel = ui::Builder::panel(root, "Countdown", 10);
    play.countdownObj = &panel->object();
    ui::Sprite* mask = ui::Builder::sprite(&panel->object(), "CountdownMask", "mask", {0, 0}, {720, 1280}, 0);
    mask->setColor({0, 0, 0, 0.6f});
    play.countdownMaskSprite = mask;
    // The order is that of the count: index 0 is "3" and index 2 is "1". The numbers and the start
    // sign overlap and are left active inside the hidden panel, so activating the panel alone
    // would show them together.
    for (const char* number : {"3", "2", "1"})
        play.countdownNumberObjs.emplace_back(&centred(&panel->object(), std::string("Number") + number,
                                                       {0, 60}, {300, 260}, kWhite, number, 220)
                                                   ->object());
    ui::Label* sign =
        centred(&panel->object(), "Start", {0, 60}, {600, 200}, {1, 0.9f, 0.3f, 1}, "START!", 130);
    auto* blink = tweener<ui::TweenAlpha>(sign->object(), ui::Tweener::Style::PingPong, 0.3f);
    blink->from = 1;
    blink->to = 0.6f;
    play.countdownStartObj = &sign->object();
    // Deactivating the panel hides its whole branch, so the parts need no hiding of their own.
    panel->object().setActive(false);
}

void gameEndOverlay(eng::Object* root, GamePlay& play) {
    ui::Panel* panel = ui::Builder::panel(root, "GameEnd", 20);
    play.gameEndObj = &panel->object();
    ui::Sprite* mask = ui::Builder::sprite(&panel->object(), "GameEndMask", "mask", {0, 0}, {720, 1280}, 0);
    mask->setColor({0, 0, 0, 0.7f});
    play.gameEndMaskSprite = mask;
    ui::Sprite* cat = ui::Builder::sprite(&panel->object(), "BlackCat", "black_cat", {0, 120}, {220, 220}, 2);
    cat->setColor({0.2f, 0.2f, 0.25f, 1});
    play.blackCatObj = &cat->object();
    ui::Widget* text = ui::Builder::widget(&panel->object(), "GameEndText", {0, -120}, {600, 120}, 3);
    play.gameEndTextWidget = text;
    // The two language versions lie on the same spot and are both left active within the hidden
    // panel; one has to be chosen when the overlay opens.
    play.gameEndTextZHTWObj =
        &centred(&text->object(), "TextZHTW", {0, 0}, {600, 110}, kWhite, "遊戲結束", 90)->object();
    play.gameEndTextENUSObj =
        &centred(&text->object(), "TextENUS", {0, 0}, {600, 110}, kWhite, "GAME OVER", 90)->object();
    panel->object().setActive(false);
}

} // namespace

// The root has to exist first because the areas are parented to it. GamePlay lives on an object
// outside that root, so switching UI branches off does not switch the component off.
void GamePlayScene::build(eng::Engine& engine) {
    ui::UIRoot* root = ui::Builder::root(engine);
    eng::Object* top = &root->object();
    auto* play = engine.createObject("GamePlay")->addComponent<GamePlay>();
    backgrounds(top, *play);
    header(top, *play);
    book(top, *play);
    answerButtons(top, *play);
    countdown(top, *play);
    gameEndOverlay(top, *play);
    play->menuSetting = MenuSettingBuilder::build(*root);
    // The returned pointer is not kept here; the component belongs to an object under the root.
    GuidesInfoBuilder::build(*root, {GuidesInfo::PlayStart});
}

} // namespace quiz
