/*
 * Adds the heroine's figures, costumes, level-up effects, gauges, labels and swipe detector to an
 * existing panel and wires them into MenuWorld. build hangs figures and effects on one shared
 * node, while the gauges and the detector go on the panel itself. Several lists in MenuWorld are
 * filled in parallel, so the order of creation fixes the indexes. Tweeners and particles are set
 * up at rest, to be started later. The object fields of MenuWorld that serve as parents have to be
 * set before build runs.
 */
#include "scenes/SylaPanelBuilder.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "menus/MenuWorld.h"
#include "scenes/TouchAreaBuilder.h"
#include "toolkit/GTouch.h"
#include "toolkit/GTouchScroll.h"
#include "toolkit/GimmickDetector.h"

#include <string>

namespace quiz {

namespace {

using G = GimmickDetector;

const eng::Color kWhite{1, 1, 1, 1};
// The figures' own colours, one per rank, so that a picture tells them apart.
const eng::Color kFigureColors[MenuWorld::kSylaRanks] = {
    {0.95f, 0.55f, 0.65f, 1}, {0.55f, 0.8f, 0.95f, 1}, {0.6f, 0.9f, 0.55f, 1}, {0.95f, 0.8f, 0.4f, 1},
    {0.75f, 0.6f, 0.95f, 1}};
const eng::Color kExpColor{0.35f, 0.85f, 1, 1};
const eng::Color kGageColor{1, 0.75f, 0.25f, 1};
constexpr eng::Vec2 kFigurePlace{60, -40};
constexpr eng::Vec2 kFigureSize{380, 560};
// Above the panel's back and below its buttons.
enum Depth { FIGURE = 1, COSTUME = 2, EFFECT = 3, GAUGE = 4, GAUGE_FILL = 5, TEXT = 6 };
// The costume commands: scene data, like any other look of the panel.
const std::array<std::vector<int>, 3> kCostumeCommands{{
    {G::CMD_UP, G::CMD_UP, G::CMD_DOWN, G::CMD_DOWN, G::CMD_LEFT, G::CMD_RIGHT, G::CMD_LEFT, G::CMD_RIGHT, G::CMD_B,
     G::CMD_A},
    {G::CMD_LEFT, G::CMD_RIGHT, G::CMD_LEFT, G::CMD_RIGHT, G::CMD_A},
    {G::CMD_DOWN, G::CMD_UP, G::CMD_DOWN, G::CMD_UP, G::CMD_B},
}};

// A plain object on its parent's layer, placed in two dimensions with z at 0.
eng::Object* node(eng::Object* parent, std::string name, eng::Vec2 position = {0, 0}) {
    eng::Object* o = parent->engine().createObject(std::move(name), parent);
    o->setLayer(parent->layer());
    o->transform().setLocalPosition({position.x, position.y, 0});
    return o;
}

ui::Label* caption(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, int fontSize = 30) {
    ui::Label* l = ui::Builder::label(parent, std::move(name), position, size, kWhite, {}, fontSize);
    l->setDepth(TEXT);
    return l;
}

// A once tweener of a group that rises and falls back (its curve), waiting disabled for its trigger.
template <class T>
T* pulse(eng::Object* o, int group, float duration, decltype(T::to) to) {
    // The type of the end value comes from T, so T has to be named in the call and the value can
    // be written as a bare brace list.
    T* t = o->addComponent<T>();
    t->style = ui::Tweener::Style::Once;
    t->duration = duration;
    // One object carries several of these tweeners. The group number tells them apart, so that one
    // emotion can be played without the rest.
    t->tweenGroup = group;
    t->from = decltype(T::to){};
    // Position and rotation rest at zero, but a scale of zero would make the object vanish, so
    // scale starts from 1.
    if constexpr (std::is_same_v<T, ui::TweenScale>) t->from = {1, 1, 1};
    t->to = to;
    // The curve climbs to 1 at half time and returns to 0, so the object ends as it began. The
    // wink lasts 0.2 s: height goes from 1 to 0.97 at 0.1 s and back to 1.
    t->curve = {{0, 0}, {0.5f, 1}, {1, 0}};
    t->setEnabled(false);
    return t;
}

// The four emotions of a figure or a costume: a blink, two smiles and the shy one.
void emotions(eng::Object* o) {
    pulse<ui::TweenScale>(o, MenuWorld::EMOTION_WINK, 0.2f, {1, 0.97f, 1});
    pulse<ui::TweenScale>(o, MenuWorld::EMOTION_SMILE_01, 0.4f, {1.04f, 1.04f, 1});
    pulse<ui::TweenPosition>(o, MenuWorld::EMOTION_SMILE_02, 0.5f, {0, 16, 0});
    pulse<ui::TweenRotation>(o, MenuWorld::EMOTION_SHY, 0.6f, {0, 0, 4});
}

ui::PlayTween* trigger(eng::Object* o) {
    auto* t = o->addComponent<ui::PlayTween>();
    // The trigger targets the object it sits on. No group is set here, so the emotion to play has
    // to be chosen before use.
    t->tweenTarget = o;
    return t;
}

eng::ParticleSystem* particle(eng::Object* parent, std::string name, eng::Vec2 position, float duration) {
    eng::Object* o = node(parent, std::move(name), position);
    auto* p = o->addComponent<eng::ParticleSystem>();
    // Emission time and particle lifetime are the same value, so a particle born at the very end
    // can outlast the emission by that time again: up to 3 s in total for a duration of 1.5.
    p->duration = duration;
    p->startLifetime = duration;
    p->loop = false;
    p->playOnAwake = false;
    // The object is inactive and the system does not play on awake, so an effect needs its object
    // activated and then a call to play.
    o->setActive(false);
    return p;
}

void figures(eng::Object* holder, MenuWorld& w) {
    // Ranks count from 1 and list indexes from 0: rank r is at index r - 1 in the object, widget
    // and emotion lists. The picture names use the rank.
    for (int rank = 1; rank <= MenuWorld::kSylaRanks; ++rank) {
        const std::string n = std::to_string(rank);
        ui::Sprite* figure = ui::Builder::sprite(holder, "SylaChara0" + n, "syla_chara_0" + n, {0, 0}, kFigureSize, FIGURE);
        figure->setColor(kFigureColors[rank - 1]);
        emotions(&figure->object());
        w.sylaCharaObjs.emplace_back(&figure->object());
        w.sylaCharaWidgets.emplace_back(figure);
        w.sylaCharaEmotions.emplace_back(trigger(&figure->object()));
        // The figures lie on the same spot, so just the first is left showing.
        figure->object().setActive(rank == 1);
    }
    // The costumes are children of the highest rank's figure, which the loop above added last.
    // They can be seen only while that figure is active.
    eng::Object* top = w.sylaCharaObjs.back().get();
    for (int costume = 0; costume < MenuWorld::kSylaCostumes; ++costume) {
        const std::string n = std::to_string(costume);
        ui::Sprite* dress = ui::Builder::sprite(top, "SylaGimmick0" + n, "syla_gimmick_0" + n, {0, -60}, {340, 380}, COSTUME);
        dress->setColor(kFigureColors[MenuWorld::kSylaRanks - 1]);
        w.sylaGimmickWidgets.emplace_back(dress);
        dress->object().setActive(costume == 0);
        // The plain costume is in sylaGimmickWidgets but adds no trigger. In sylaCharaEmotions the
        // triggers of the other costumes follow those of the ranks, so costume c from 1 on is at
        // kSylaRanks + c - 1.
        if (costume == 0) continue; // the plain costume plays with the figure
        emotions(&dress->object());
        w.sylaCharaEmotions.emplace_back(trigger(&dress->object()));
    }
}

void levelUpEffects(eng::Object* holder, MenuWorld& w) {
    // Ring and particle of a rank are stored at the same index, rank - 1, in two lists that have
    // to stay in step.
    for (int rank = 1; rank <= MenuWorld::kSylaRanks; ++rank) {
        const std::string n = std::to_string(rank);
        ui::Sprite* ring = ui::Builder::sprite(holder, "SylaLVUp0" + n, "syla_lvup_0" + n, {0, 0}, {420, 420}, EFFECT);
        auto* grow = ring->object().addComponent<ui::TweenScale>();
        grow->style = ui::Tweener::Style::Once;
        grow->duration = 0.8f;
        // The ring grows from 0.6 to 1.2 times its 420 units, that is from 252 to 504 across. Both
        // the tweener and the object are off until the effect is wanted.
        grow->from = {0.6f, 0.6f, 1};
        grow->to = {1.2f, 1.2f, 1};
        grow->setEnabled(false);
        trigger(&ring->object());
        ring->object().setActive(false);
        w.sylaLVUpAnimations.emplace_back(&ring->object());
        w.sylaLVUpParticles.emplace_back(particle(holder, "SylaLVUpParticle0" + n, {0, 0}, 1.5f));
    }
    w.sylaLVUpBigParticle = particle(holder, "SylaLVUpBigParticle", {0, 60}, 2);
}

// The tap-to-collect picture in both languages and the countdown, on the reward button.
void reward(MenuWorld& w) {
    // The parts hang on the existing reward button, so they move and hide with it. The two
    // pictures share one place under a group of their own, apart from the time label, and one
    // language has to be chosen.
    eng::Object* button = w.btnSylaRewardObj.get();
    eng::Object* click = node(button, "SylaRewardClick", {0, 0});
    w.sylaRewardClickObj = click;
    w.sylaRewardClickZHTWObj = &ui::Builder::sprite(click, "ZHTW", "syla_reward_click_zhtw", {0, 0}, {180, 50}, TEXT)->object();
    w.sylaRewardClickENUSObj = &ui::Builder::sprite(click, "ENUS", "syla_reward_click_enus", {0, 0}, {180, 50}, TEXT)->object();
    w.sylaRewardTimeLabel = caption(button, "SylaRewardTime", {0, -80}, {200, 40}, 28);
}

ui::Sprite* gauge(eng::Object* parent, std::string name, eng::Vec2 position, eng::Color color) {
    // The track has to be made first, since its name is built from a copy of name, which the next
    // line moves away. It lies one depth below the fill and shows through where the fill has not
    // reached.
    ui::Builder::sprite(parent, name + "Track", "gauge_track", position, {440, 28}, GAUGE)->setColor({1, 1, 1, 0.35f});
    ui::Sprite* fill = ui::Builder::sprite(parent, std::move(name), "gauge_fill", position, {440, 28}, GAUGE_FILL);
    fill->setColor(color);
    fill->setType(ui::Sprite::Type::Filled);
    fill->setFillAmount(0);
    return fill;
}

void gauges(eng::Object* panel, MenuWorld& w) {
    w.sylaExpSprite = gauge(panel, "SylaExp", {60, -430}, kExpColor);
    w.sylaLevelLabel = caption(panel, "SylaLevel", {-210, -430}, {90, 40});
    // Has the same centre as the experience bar and a greater depth, so the text is drawn on top
    // of the bar.
    w.sylaExpLabel = caption(panel, "SylaExpPercent", {60, -430}, {120, 30}, 24);
    w.sylaMaxLevelLabel = caption(panel, "SylaMaxLevel", {220, -385}, {160, 34}, 24);
    w.sylaGageSprite = gauge(panel, "SylaGage", {60, -490}, kGageColor);
}

void labels(MenuWorld& w) {
    w.sylaTitleLabel = caption(w.sylaTitleItemObj.get(), "SylaTitle", {0, 0}, {340, 60}, 36);
    // The two arrays are matched by index, so a potion's name field and its button have to stand
    // at the same position in both.
    eng::Ref<ui::Label>* names[] = {&w.sylaPotionName01Label, &w.sylaPotionName02Label, &w.sylaPotionName03Label,
                                    &w.sylaPotionName04Label};
    eng::Object* potions[] = {w.btnSylaPotion01Obj.get(), w.btnSylaPotion02Obj.get(), w.btnSylaPotion03Obj.get(),
                              w.btnSylaPotion04Obj.get()};
    for (int i = 0; i < 4; ++i) *names[i] = caption(potions[i], "Name", {0, -45}, {120, 30}, 20);
}

// A swipe area over the heroine, clear of the potions, the reward and the back button, with the two
// command buttons at its foot.
void detector(eng::Object* panel, MenuWorld& w, eng::Camera* camera) {
    // The swipe area covers x from -170 to 330 and y from -370 to 170. The two command buttons,
    // 100 square at y = -310, lie inside those bounds. The three areas are given the same camera,
    // so they read touches through one view.
    eng::Object* o = node(panel, "SylaGimmick");
    auto* d = o->addComponent<GimmickDetector>();
    d->gimmickTouch = TouchAreaBuilder::scrollArea(o, "Swipe", {80, -100}, {500, 540}, camera);
    d->gimmickBtnATouch = TouchAreaBuilder::touchArea(o, "ButtonA", {-60, -310}, {100, 100}, camera);
    d->gimmickBtnBTouch = TouchAreaBuilder::touchArea(o, "ButtonB", {220, -310}, {100, 100}, camera);
    d->COMMANDS = kCostumeCommands;
    w.gimmickDetector = d;
}

} // namespace

// Figures and effects share one node, which centres the effects on the heroine and makes both
// follow the rotating object above them.
void SylaPanelBuilder::build(eng::Object* panel, MenuWorld& w, eng::Camera* camera) {
    eng::Object* place = node(w.sylaPrincessRotateObj.get(), "SylaChara", kFigurePlace);
    figures(place, w);
    levelUpEffects(place, w);
    reward(w);
    gauges(panel, w);
    labels(w);
    detector(panel, w, camera);
}

} // namespace quiz
