/*
 * Builds the contents of three pages, a gift box, a wheel and a pool, together with the tap area
 * they share, and stores references to the parts in the MenuEntertainment it is given. The
 * animations are only prepared here: tweens start disabled, particle objects inactive, and clips
 * are handed over for the menu to play by name. Within a page the order matters, because the clip
 * builders read objects that earlier steps stored in the menu.
 */
#include "scenes/EntertainmentTapPages.h"

#include "engine/core/Engine.h"
#include "engine/render/ClipAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Builder.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/TweenScale.h"
#include "menus/MenuEntertainment.h"
#include "scenes/GameMenuPart.h"

#include <cmath>
#include <string>

namespace quiz {

namespace {

using ui::Label;
using Key = eng::ClipAnimation::Key;
using Track = eng::ClipAnimation::Track;
using P = GameMenuPart;
using Prop = Track::Property;

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kInk{0.22f, 0.14f, 0.1f, 1};
const eng::Color kGold{1, 0.84f, 0.2f, 1};
// The .0f keeps the division in floating point; with integers 30 / 255 would be 0.
const eng::Color kResultBG{30.0f / 255, 0, 0, 1};

// The tap area: from under the title bar down to the bottom bar, under the Back and Start buttons,
// which lie above it.
constexpr eng::Vec2 kTapCentre{0, (P::SUB_MENU_LIST_TOP + P::SUB_MENU_LIST_BOTTOM) / 2};
// The height is the distance between the two limits and the centre is their midpoint. Limits of
// 400 and -300, for example, would give a height of 700 around y 50.
constexpr eng::Vec2 kTapSize{720, P::SUB_MENU_LIST_TOP - P::SUB_MENU_LIST_BOTTOM};

// From back to front. The result panel's three levels lie above the disc, its slots and the
// pointer, and below the start button. Some labels use their picture's depth plus one, so new
// levels have to leave room for that.
enum Depth {
    TAP = 1,
    BODY = 2,
    ICON = 3,
    TEXT = 4,
    MARK = 5,
    PANEL = 6,
    PANEL_ICON = 7,
    PANEL_TEXT = 8,
    BUTTON = 9
};

Label* label(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, eng::Color color,
             int fontSize, int depth) {
    return P::label(parent, std::move(name), position, size, color, fontSize, Label::Alignment::Center,
                    depth);
}

// A caption drawn as a picture in each language: the traditional Chinese one and the English one.
void captionPictures(eng::Object* parent, const std::string& sprite, eng::Vec2 at, eng::Vec2 size,
                     const char* zhtw, const char* enus, eng::Ref<eng::Object>& zhtwObj,
                     eng::Ref<eng::Object>& enusObj) {
    // Both language versions are created at the same place and neither is hidden here; the two
    // references let the menu show the one it needs.
    zhtwObj = P::sprite(parent, "ZHTW", sprite + "_zhtw", at, size, MARK);
    label(zhtwObj.get(), "Caption", {0, 0}, size, kWhite, 26, MARK + 1)->setText(zhtw);
    enusObj = P::sprite(parent, "ENUS", sprite + "_enus", at, size, MARK);
    label(enusObj.get(), "Caption", {0, 0}, size, kWhite, 26, MARK + 1)->setText(enus);
}

// The three kinds' icons at one place, in the order diamond, coin, heart.
void kindIcons(eng::Object* parent, eng::Vec2 at, eng::Vec2 size, int depth, eng::Ref<eng::Object>& diamond,
               eng::Ref<eng::Object>& coin, eng::Ref<eng::Object>& heart) {
    // The three icons lie on top of each other and all start active, so the code that fills in a
    // reward has to choose which one shows.
    diamond = P::sprite(parent, "DiamondIcon", "menu_icon_diamond", at, size, depth);
    coin = P::sprite(parent, "CoinIcon", "menu_icon_coin", at, size, depth);
    heart = P::sprite(parent, "HeartIcon", "menu_icon_heart", at, size, depth);
}

eng::Vec3 uniform(float s) { return {s, s, s}; }
// An Active track carries its state in the first component: 1 for shown, 0 for hidden.
Key on(float time, bool shown) { return {time, {shown ? 1.0f : 0.0f, 0, 0}}; }

eng::ParticleSystem* sparkle(eng::Object* parent, std::string name, bool loop, float duration,
                             float lifetime) {
    eng::Object* o = P::node(parent, std::move(name), {0, 0});
    auto* particles = o->addComponent<eng::ParticleSystem>();
    particles->loop = loop;
    particles->playOnAwake = false;
    particles->duration = duration;
    particles->startLifetime = lifetime;
    // Left inactive, and with playOnAwake off: the object has to be activated and the system
    // played by whoever wants the effect.
    o->setActive(false);
    return particles;
}

// A scale tween of a play-tween group, idle until the trigger plays it.
void scaleTween(eng::Object* o, int group, float from, float to, float duration) {
    auto* tween = o->addComponent<ui::TweenScale>();
    tween->tweenGroup = group;
    tween->from = uniform(from);
    tween->to = uniform(to);
    tween->duration = duration;
    // The tween follows scaled time, so it slows or stops along with the game's time scale.
    tween->ignoreTimeScale = false;
    tween->setEnabled(false);
}

void tapArea(MenuEntertainment& m) {
    eng::Object* area = m.btnClickDetectObj.get();
    area->transform().setLocalPosition({kTapCentre.x, kTapCentre.y, 0});
    auto* widget = area->addComponent<ui::Widget>();
    widget->setDimensions(static_cast<int>(kTapSize.x), static_cast<int>(kTapSize.y));
    widget->setDepth(TAP);
    // Built last, from a widget that already has its size and depth.
    ui::Builder::collider(*widget);
}

// ---- the gift box ----

// "open_gift02": the closed gift gives way to the opened one, which pops up; "open to close": the
// opened gift shrinks away and the closed one is back.
void presentClips(eng::Object* page, MenuEntertainment& m) {
    auto* clips = page->addComponent<eng::ClipAnimation>();
    // Both objects must already be stored in the menu, which is why presentPage calls this at its
    // end.
    eng::Object* opened = m.presentOpenObj.get();
    eng::Object* closed = m.presentCloseObj.get();
    // On opening, the gift grows from 0.3 to 1.15 at 0.4 s and settles at 1 by 0.6 s, leaving
    // another 0.6 s of the clip at rest. On closing, the swap comes at 0.8 s, exactly when the
    // scale reaches 0, so the opened gift does not vanish at a visible size. It is left at scale
    // 0, which the first key of the opening clip replaces.
    clips->clips = {
        {"open_gift02",
         1.2f,
         1,
         {{closed, Prop::Active, {on(0, false)}},
          {opened, Prop::Active, {on(0, true)}},
          {opened, Prop::LocalScale, {{0, uniform(0.3f)}, {0.4f, uniform(1.15f)}, {0.6f, uniform(1)}}}}},
        {"open to close",
         1.0f,
         1,
         {{opened, Prop::Active, {on(0, true), on(0.8f, false)}},
          {opened, Prop::LocalScale, {{0, uniform(1)}, {0.8f, uniform(0)}}},
          {closed, Prop::Active, {on(0, false), on(0.8f, true)}}}},
    };
    m.presentAnimation = clips;
}

void presentPage(MenuEntertainment& m) {
    eng::Object* page = m.presentPageObj.get();
    m.presentCloseObj = P::sprite(page, "PresentClose", "menu_gift_close", {0, 60}, {300, 300}, BODY);
    eng::Object* opened = P::sprite(page, "PresentOpen", "menu_gift_open", {0, 60}, {340, 340}, BODY);
    m.presentOpenObj = opened;
    // The icons and the name and value labels are children of the opened gift, so they scale and
    // disappear with it. The caption and the remaining labels belong to the page and are not
    // affected by the clips.
    kindIcons(opened, {0, 70}, {130, 130}, ICON, m.presentDiamondIconObj, m.presentCoinIconObj,
              m.presentHeartIconObj);
    m.presentNameLabel = label(opened, "NameLabel", {0, -80}, {360, 50}, kInk, 34, TEXT);
    m.presentValueLabel = label(opened, "ValueLabel", {0, -130}, {360, 50}, kInk, 40, TEXT);
    captionPictures(page, "menu_gift_caption", {0, 280}, {420, 70},
                    "\xE5\x85\x8D\xE8\xB2\xBB\xE7\xA6\xAE\xE7\x89\xA9", "Free gift",
                    m.presentRemainingZHTWObj, m.presentRemainingENUSObj);
    m.presentRemainingLabel = label(page, "RemainingLabel", {0, -200}, {560, 50}, kInk, 30, TEXT);
    m.presentRemainingTimeLabel = label(page, "RemainingTimeLabel", {0, -260}, {400, 60}, kInk, 44, TEXT);
    m.presentClickLabel = label(page, "ClickLabel", {0, -230}, {600, 60}, kInk, 36, TEXT);
    presentClips(page, m);
}

// ---- the lucky wheel ----

// Slot k sits 22.5 + 45k degrees clockwise from the top, so that it comes under the pointer when the
// disc has turned by that angle counter-clockwise.
eng::Vec2 slotPlace(int k) {
    const float degrees =
        static_cast<float>(k) * EntertainmentTapPages::SLOT_ANGLE + EntertainmentTapPages::SLOT_ANGLE / 2;
    const float radians = degrees * 3.14159265f / 180;
    // The angle is measured clockwise from the top, hence sine for x and cosine for y. Slot 0 at
    // 22.5 degrees lies at about 0.38 of the radius to the right and 0.92 up; slot 2 at 112.5
    // degrees lies 0.92 to the right and 0.38 down.
    return {EntertainmentTapPages::SLOT_RADIUS * std::sin(radians),
            EntertainmentTapPages::SLOT_RADIUS * std::cos(radians)};
}

void rouletteSlots(eng::Object* disc, MenuEntertainment& m) {
    eng::Object* slots = P::node(disc, "Slots", {0, 0});
    auto* trigger = slots->addComponent<ui::PlayTween>();
    trigger->tweenTarget = slots;
    // Both tweens sit on the same object and are told apart by group: 1 shrinks all slots to
    // nothing, 2 brings them back. They scale the common parent, so the slots also move towards
    // the centre of the disc and out again.
    scaleTween(slots, 1, 1, 0, 0.4f);
    scaleTween(slots, 2, 0, 1, 0.4f);
    m.rouletteItemTween = trigger;
    for (int k = 0; k < MenuEntertainment::ROULETTE_SLOT_COUNT; ++k) {
        const eng::Vec2 at = slotPlace(k);
        // The rotation below uses 45 and 22.5 directly while slotPlace uses SLOT_ANGLE, so the two
        // must be changed together. For k = 2 the slot is turned by -112.5 degrees, matching its
        // place.
        eng::Object* slot = P::node(slots, "Slot" + std::to_string(k + 1), at);
        // Upright on the disc: the slot's picture faces outwards.
        slot->transform().setLocalEulerAngles({0, 0, -(static_cast<float>(k) * 45 + 22.5f)});
        eng::Ref<eng::Object> diamond, coin, heart;
        kindIcons(slot, {0, 20}, {80, 80}, ICON, diamond, coin, heart);
        // Index k means the same slot in each of these lists, so they must be filled together.
        // Building twice on one menu would append a second set.
        m.rouletteIconDiamond.push_back(diamond);
        m.rouletteIconCoin.push_back(coin);
        m.rouletteIconHeart.push_back(heart);
        m.rouletteValueLabel.emplace_back(label(slot, "ValueLabel", {0, -40}, {120, 36}, kWhite, 26, TEXT));
        m.rouletteItemParticle.emplace_back(sparkle(slot, "Sparkle", true, 1.5f, 0.8f));
    }
}

void rouletteResult(eng::Object* page, MenuEntertainment& m) {
    // Over the lower half of the disc: the slot under the pointer stays in sight.
    eng::Object* panel = P::node(page, "RouletteGet", {0, -80});
    m.rouletteGetObj = panel;
    // With its centre at y -80 and a height of 320, the panel covers the page from -240 to 80,
    // while the disc reaches from -250 to 290.
    ui::Sprite* bg = ui::Builder::sprite(panel, "GetBG", "menu_roulette_get_back", {0, 0}, {600, 320}, PANEL);
    bg->setColor(kResultBG);
    m.rouletteGetBGWidget = bg;
    m.rouletteCongratulationLabel =
        label(panel, "CongratulationLabel", {0, 110}, {560, 60}, kGold, 40, PANEL_TEXT);
    kindIcons(panel, {0, 10}, {120, 120}, PANEL_ICON, m.rouletteGetIconDiamond, m.rouletteGetIconCoin,
              m.rouletteGetIconHeart);
    m.rouletteGetValueLabel = label(panel, "GetValueLabel", {0, -110}, {400, 60}, kWhite, 44, PANEL_TEXT);
}

// "Turntable_open02": the disc grows into place under a dropping pointer; "Turntable_open_pop_up02":
// the result panel pops up; "Turntable_open_to_close": the panel goes and the disc draws back.
void rouletteClips(eng::Object* page, eng::Object* disc, eng::Object* pointer, MenuEntertainment& m) {
    auto* clips = page->addComponent<eng::ClipAnimation>();
    eng::Object* panel = m.rouletteGetObj.get();
    // The pointer's resting place is read once, here, and fixed in the keys. At y 300 the opening
    // clip drops it from 380 to 300; a pointer moved after this call would jump back to the old
    // place when the clip plays.
    const eng::Vec3 pointerAt = pointer->transform().localPosition();
    // The closing clip leaves the disc at 0.6, the scale at which the opening clip starts, so
    // there is no jump between them. It also hides the panel, and the pop-up clip has no Active
    // track, so the panel must be activated separately before it pops up again.
    clips->clips = {
        {"Turntable_open02",
         0.6f,
         1,
         {{disc, Prop::LocalScale, {{0, uniform(0.6f)}, {0.6f, uniform(1)}}},
          {pointer, Prop::LocalPosition, {{0, pointerAt + eng::Vec3(0, 80, 0)}, {0.6f, pointerAt}}}}},
        {"Turntable_open_pop_up02",
         0.4f,
         1,
         {{panel, Prop::LocalScale, {{0, uniform(0.2f)}, {0.4f, uniform(1)}}}}},
        {"Turntable_open_to_close",
         0.5f,
         1,
         {{panel, Prop::Active, {on(0, false)}},
          {disc, Prop::LocalScale, {{0, uniform(1)}, {0.5f, uniform(0.6f)}}}}},
    };
    m.rouletteAnimation = clips;
}

void roulettePage(MenuEntertainment& m) {
    eng::Object* page = m.roulettePageObj.get();
    ui::Sprite* disc =
        ui::Builder::sprite(page, "RouletteDisc", "menu_roulette_disc", {0, 20}, {540, 540}, BODY);
    // The slots are children of the disc and turn with it, while the pointer, captions and button
    // hang on the page and stay still.
    m.rouletteRotateObj = &disc->object();
    rouletteSlots(&disc->object(), m);
    eng::Object* pointer = P::sprite(page, "Pointer", "menu_roulette_pointer", {0, 300}, {70, 90}, MARK);
    ui::Widget* remaining = ui::Builder::widget(page, "RouletteRemaining", {0, -300}, {480, 70}, MARK);
    m.rouletteRemainingObj = &remaining->object();
    captionPictures(&remaining->object(), "menu_roulette_caption", {0, 0}, {460, 64},
                    "\xE9\x91\xBD\xE7\x9F\xB3\xE8\xBD\x89\xE7\x9B\xA4", "Diamond wheel",
                    m.rouletteRemainingZHTWObj, m.rouletteRemainingENUSObj);
    ui::Button* start =
        ui::Builder::button(page, "BtnStart", "menu_roulette_start", {0, -410}, {240, 90}, BUTTON);
    label(&start->object(), "Label", {0, 0}, {220, 60}, kWhite, 34, BUTTON + 1)->setText("START");
    m.btnRouletteStartObj = &start->object();
    // Must come before rouletteClips, which takes the result panel from the menu.
    rouletteResult(page, m);
    rouletteClips(page, &disc->object(), pointer, m);
}

// ---- the magic pool ----

void magicPoolPage(MenuEntertainment& m) {
    eng::Object* page = m.magicPoolPageObj.get();
    eng::Object* pool = P::sprite(page, "MagicPool", "menu_pool", {0, 40}, {520, 420}, BODY);
    m.magicPoolObj = pool;
    // A single run: particles are emitted for 3 seconds and live for 1, so the last ones are gone
    // after about 4.
    m.magicPoolFountainParticle = sparkle(pool, "Fountain", false, 3, 1);
    eng::Object* reward = P::node(pool, "Reward", {0, 40});
    auto* trigger = reward->addComponent<ui::PlayTween>();
    trigger->tweenTarget = reward;
    // Group 0 holds the reward at scale 0, group 1 grows it to full size and group 2 shrinks it
    // away again. All three are on one object, so the group number decides which one a trigger
    // plays.
    scaleTween(reward, 0, 0, 0, 0.1f);
    scaleTween(reward, 1, 0, 1, 0.5f);
    scaleTween(reward, 2, 1, 0, 0.5f);
    // Starts at zero size, so the captions and labels added below stay invisible until group 1 has
    // played, although their objects are active.
    reward->transform().setLocalScale(uniform(0));
    m.magicPoolTween = trigger;
    captionPictures(reward, "menu_pool_caption", {0, 150}, {420, 64},
                    "\xE9\xAD\x94\xE6\xB3\x95\xE7\x8D\x8E\xE5\x8B\xB5", "Magic reward",
                    m.magicPoolRewardZHTWObj, m.magicPoolRewardENUSObj);
    m.magicPoolCongratulationLabel =
        label(reward, "CongratulationLabel", {0, 70}, {480, 56}, kGold, 38, TEXT);
    m.magicPoolValueLabel = label(reward, "ValueLabel", {0, -10}, {300, 60}, kWhite, 44, TEXT);
    // On the page rather than under the reward, so it keeps its size while the reward is scaled to
    // nothing.
    m.magicPoolClickLabel = label(page, "ClickLabel", {0, -300}, {600, 60}, kInk, 36, TEXT);
}

} // namespace

// The tap object and the three page objects must already be set in the menu, since each step uses
// its own at once without a null check. The steps do not depend on each other.
void EntertainmentTapPages::build(MenuEntertainment& menu) {
    tapArea(menu);
    presentPage(menu);
    roulettePage(menu);
    magicPoolPage(menu);
}

} // namespace quiz
