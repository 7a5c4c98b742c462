// The heroine panel's part of the world screen: the figure of the heroine's rank with its costume, her
// level gauge, the gauge of collectable experience, four potions, the timed coin reward, winks and the
// costume commands. The world calls the hooks at fixed points of its life and of the change between its
// two states; every chained step is a call by name on the world's own object.
//
// The rank indexes the five figures and the costume the four costume widgets, and either can arrive out
// of range (an account without a heroine record has rank 0), so the panel reads the rank clamped to 1..5
// and a costume outside 0..3 as the plain one; the stored values stay as they are.
#include "menus/MenuWorld.h"

#include "actions/CCActionTween.h"
#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseRateAction.h"
#include "actions/CCSequence.h"
#include "actions/CCSetActive.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "core/Networking.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Sprite.h"
#include "menus/GameMenu.h"
#include "toolkit/GAudio.h"
#include "toolkit/GimmickDetector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Offsets from the resting places, not positions: the reward button starts 200 units to the right
// of its own origin, the potions 200 to the left of theirs.
constexpr eng::Vec3 kRewardSlide{200, 0, 0};
constexpr eng::Vec3 kPotionSlide{-200, 0, 0};
// Bounds in seconds of the random wait between two winks.
constexpr float kWinkMin = 5, kWinkMax = 10;
// Shared by the change of figure at a rank-up and by the potions fading out at the level cap.
constexpr float kCrossFadeTime = 0.5f;
constexpr float kCountUpTime = 1;
// The wait after the count-up. With the count-up itself it puts the end step 2 seconds after the
// charge, later than the 0.5 second cross-fade and the 1 second gauge drain started beside it;
// shortening it below zero slack would let the end step cut into them.
constexpr float kAfterCountUp = 1;
constexpr float kGageDrainTime = 1;
constexpr float kCostumeFadeTime = 0.5f;
constexpr float kCostumeEaseRate = 3.5f;
constexpr int kCostumeTriggerBase = 4; // a costume's own trigger is its index + 4
constexpr int kPotionCount = 4;
// These three are the least balances with which a potion is offered. They only choose between the
// confirming and the refusing popup; the charge request is sent with its own CONST kinds.
constexpr int kPotionSmallCoins = 1000;
constexpr int kPotionLargeCoins = 10000;
constexpr int kPotionDiamonds = 10;
constexpr const char* kRewardValue = "[value]";

// Dereferences without a test, so the GameSystem object must exist before any panel code runs.
GameSystem& sys() { return *GameSystem::Sys(); }

void setActive(const eng::Ref<eng::Object>& o, bool active) {
    if (o) o->setActive(active);
}

// Bounds-checked access to the scene's lists. An index outside the list gives null, so a list
// shorter than the number of ranks or costumes only drops the figure or effect concerned; callers
// test the result.
template <class T>
T* at(const std::vector<eng::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

// The alpha is set along with the active flag because a fade may have left the widget at 0, and an
// active widget at alpha 0 would stay invisible.
void setWidgetActive(ui::Widget* w, bool active, float alpha) {
    if (!w) return;
    w->object().setActive(active);
    w->setAlpha(alpha);
}

ui::Button* buttonOf(const eng::Ref<eng::Object>& o) { return o ? o->getComponent<ui::Button>() : nullptr; }

void setText(const eng::Ref<ui::Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

// The count-up's float as a whole experience value, cut toward zero and kept inside 64 bits.
std::int64_t wholeExperience(float value) {
    // Just under 2^63 (about 9.223e18), so the clamped value always fits: casting a float beyond
    // the range of a 64-bit integer is undefined.
    constexpr double kTop = 9.2e18;
    const double v = value;
    // NaN would pass through the clamp unchanged, since its comparisons are all false, and the
    // cast would then be undefined.
    if (std::isnan(v)) return 0;
    return static_cast<std::int64_t>(std::clamp(v, -kTop, kTop));
}

} // namespace

// ---- the hooks ----

void MenuWorld::panelBindMethods(eng::ClassInfo& c) {
    // The method is overloaded, so the cast picks the float version, which the count-up tween
    // drives. The strings here are the names handed to popups, requests and action sequences
    // elsewhere in the panel; a name changed on one side must be changed on the other.
    c.bind("updateSylaExp", static_cast<void (MenuWorld::*)(float)>(&MenuWorld::updateSylaExp));
    c.bind("disableButton", &MenuWorld::disableButton);
    c.bind("onGetSylaReward", &MenuWorld::onGetSylaReward);
    c.bind("onGetSylaRewardEnd", &MenuWorld::onGetSylaRewardEnd);
    c.bind("onUsePotionFailed", &MenuWorld::onUsePotionFailed);
    c.bind("onUsePotion01", &MenuWorld::onUsePotion01);
    c.bind("onUsePotion02", &MenuWorld::onUsePotion02);
    c.bind("onUsePotion03", &MenuWorld::onUsePotion03);
    c.bind("onUsePotion04", &MenuWorld::onUsePotion04);
    c.bind("onSylaCharged", &MenuWorld::onSylaCharged);
    c.bind("onSylaLevelUpAnimateEnd", &MenuWorld::onSylaLevelUpAnimateEnd);
    c.bind("onGimmickChangeEnd", &MenuWorld::onGimmickChangeEnd);
}

// Each string is the name the visitor receives for a field, so renaming a member in C++ does not
// rename it here.
void MenuWorld::panelVisitFields(eng::FieldVisitor& v) {
    constexpr auto R = eng::FieldVisitor::Required;
    v("sylaCharaObjs", sylaCharaObjs, R);
    v("sylaCharaEmotions", sylaCharaEmotions, R);
    v("sylaCharaWidgets", sylaCharaWidgets, R);
    v("sylaLVUpAnimations", sylaLVUpAnimations, R);
    v("sylaLVUpParticles", sylaLVUpParticles, R);
    v("sylaLVUpBigParticle", sylaLVUpBigParticle, R);
    v("sylaGimmickWidgets", sylaGimmickWidgets, R);
    v("gimmickDetector", gimmickDetector, R);
    v("sylaRewardClickObj", sylaRewardClickObj, R);
    v("sylaRewardClickZHTWObj", sylaRewardClickZHTWObj, R);
    v("sylaRewardClickENUSObj", sylaRewardClickENUSObj, R);
    v("sylaRewardTimeLabel", sylaRewardTimeLabel, R);
    v("sylaExpSprite", sylaExpSprite, R);
    v("sylaExpLabel", sylaExpLabel, R);
    v("sylaLevelLabel", sylaLevelLabel, R);
    v("sylaMaxLevelLabel", sylaMaxLevelLabel, R);
    v("sylaGageSprite", sylaGageSprite, R);
    v("sylaTitleLabel", sylaTitleLabel, R);
    v("sylaPotionName01Label", sylaPotionName01Label, R);
    v("sylaPotionName02Label", sylaPotionName02Label, R);
    v("sylaPotionName03Label", sylaPotionName03Label, R);
    v("sylaPotionName04Label", sylaPotionName04Label, R);
}

// The reward button's component is taken with the world's other origins; the panel needs nothing more.
void MenuWorld::panelInitialize() {}

void MenuWorld::panelHideEffects() {
    // Covers every rank, not just the current one, so whichever level-up effect the scene left
    // active is hidden.
    for (int rank = 1; rank <= kSylaRanks; ++rank) hideLevelUp(rank);
}

// Prepares the panel before it comes into view: buttons moved aside, the right figure, the gauges
// and the texts. The positions are computed from the stored origins and not from the current
// positions, so opening the panel repeatedly does not push the buttons further out; the origins
// must therefore be taken beforehand.
void MenuWorld::panelShowOnStateChange() {
    if (eng::Object* reward = btnSylaRewardObj.get()) reward->transform().setLocalPosition(btnSylaRewardOrigin + kRewardSlide);
    const std::pair<const eng::Ref<eng::Object>*, eng::Vec3> potions[] = {
        {&btnSylaPotion01Obj, btnSylaPotion01Origin},
        {&btnSylaPotion02Obj, btnSylaPotion02Origin},
        {&btnSylaPotion03Obj, btnSylaPotion03Origin},
        {&btnSylaPotion04Obj, btnSylaPotion04Origin},
    };
    for (const auto& [potion, origin] : potions)
        if (eng::Object* o = potion->get()) o->transform().setLocalPosition(origin + kPotionSlide);
    showOnlyFigure(shownRank());
    const GameSystem& s = sys();
    // The fourth potion spends the collected gauge, so it can be pressed only while there is
    // something in it.
    if (ui::Button* gage = buttonOf(btnSylaPotion04Obj)) gage->setEnabled(s.gameSylaGage > 0);
    // Both sides are cast to float so that a partly filled gauge gives a fraction and not an
    // integer division's 0.
    if (ui::Sprite* fill = sylaGageSprite.get())
        fill->setFillAmount(static_cast<float>(s.gameSylaGage) / static_cast<float>(s.GetSylaGageMax()));
    restartWink();
    updateSylaValueLabel(false);
}

// Shows one of two states: the click hint with an enabled button, or the countdown with a disabled
// one. Only a wait above zero counts as waiting, so exactly 0 already opens the button.
void MenuWorld::panelRefreshRewardButton() {
    const float next = sys().gameSylaNextReward;
    const bool waiting = next > 0;
    setActive(sylaRewardClickObj, !waiting);
    if (ui::Button* b = sylaRewardButton.get()) b->setEnabled(!waiting);
    ui::Label* countdown = sylaRewardTimeLabel.get();
    if (!countdown) return;
    countdown->object().setActive(waiting);
    // Rounded down to whole seconds: 59.9 is shown as 59, and during the last fraction of a second
    // the text stands at 0 while the button is still closed.
    if (waiting) countdown->setText(GameSystem::ConvertHourTime(std::floor(next)));
}

void MenuWorld::panelRefreshValue() { updateSylaValueLabel(false); }

void MenuWorld::panelLevelUpdate() {
    // Runs before the state test, so the wink timer goes on while input is locked.
    updateWink();
    // Costume commands count only while the panel is open for input, which keeps a second change
    // from starting during a fade or an open popup.
    if (worldState != WORLD_SYLA || !gimmickDetector) return;
    const int command = gimmickDetector->getGimmickState();
    // Only 1 to 3 are costume commands; anything else is ignored, 0 included.
    if (command < 1 || command >= kSylaCostumes) return;
    // A command for the costume already worn takes it off. With costume 2 shown, command 2 asks
    // for 0, the plain one, while command 3 asks for 3.
    changeCostume(command == shownCostume() ? 0 : command);
}

void MenuWorld::panelButtonClicked(eng::Object* btnObj) {
    if (btnObj == btnSylaRewardObj.get()) {
        GAudio::playSFX(CONST::SFX_BTN_WEAK);
        // Locked before the request goes out, so that the answer, on success by way of its popup,
        // is what opens input again.
        worldState = WORLD_ANIMATING;
        Networking::GetSylaReward(&object(), "onGetSylaReward");
        return;
    }
    const eng::Object* potions[] = {btnSylaPotion01Obj.get(), btnSylaPotion02Obj.get(), btnSylaPotion03Obj.get(),
                                    btnSylaPotion04Obj.get()};
    // Buttons are matched by identity. Potions are numbered from 1 from here on, as in the names
    // of their answers.
    for (int i = 0; i < kPotionCount; ++i)
        if (btnObj == potions[i]) onPotionPressed(i + 1);
}

// ---- what the panel shows ----

int MenuWorld::shownRank() const { return std::clamp(sys().gameSylaRank, 1, kSylaRanks); }

int MenuWorld::shownCostume() const {
    const int c = sys().gimmick();
    return c >= 0 && c < kSylaCostumes ? c : 0;
}

// Gives the index into sylaCharaEmotions: 0 to 4 for the plain figures of ranks 1 to 5, then 5 to
// 7 for the rank-5 costumes. Rank 3 gives 2, rank 5 in the plain costume gives 4, and rank 5 in
// costume 2 gives 6. Below rank 5 the costume has no influence.
int MenuWorld::figureTrigger(int rank) const {
    const int r = std::clamp(rank, 1, kSylaRanks);
    const int c = shownCostume();
    return r == kSylaRanks && c > 0 ? c + kCostumeTriggerBase : r - 1;
}

void MenuWorld::showOnlyFigure(int rank) {
    for (int i = 0; i < static_cast<int>(sylaCharaObjs.size()); ++i)
        if (eng::Object* figure = at(sylaCharaObjs, i)) figure->setActive(i == rank - 1);
    // The figure may have been faded to 0 by an earlier rank-up, so its alpha is restored.
    if (ui::Widget* w = at(sylaCharaWidgets, rank - 1)) w->setAlpha(1);
    // Only the rank-5 figure has costumes.
    if (rank == kSylaRanks) showOnlyCostume(shownCostume());
}

void MenuWorld::showOnlyCostume(int costume) {
    for (int i = 0; i < static_cast<int>(sylaGimmickWidgets.size()); ++i)
        setWidgetActive(at(sylaGimmickWidgets, i), i == costume, 1);
}

// Brings the texts, the experience gauge and the potions in line with the stored values. The flag
// only matters at the level cap, where it makes the potions fade away instead of vanishing at
// once.
void MenuWorld::updateSylaValueLabel(bool withPotionAnime) {
    const GameSystem& s = sys();
    // The stored value is 64 bits wide, so this picks the exact overload and replaces whatever
    // rounded value the count-up showed last.
    updateSylaExp(s.gameSylaExp);
    if (s.gameSylaLevel < CONST::SYLA_LV_MAX) {
        for (const eng::Ref<eng::Object>* p : {&btnSylaPotion01Obj, &btnSylaPotion02Obj, &btnSylaPotion03Obj, &btnSylaPotion04Obj})
            setActive(*p, true);
    } else {
        hidePotions(withPotionAnime);
    }
    setText(sylaTitleLabel, s.getText(CONST::TEXT_SYLA_PRINCESS));
    setText(sylaPotionName01Label, s.getText(CONST::TEXT_SYLA_POTION_NAME_01));
    setText(sylaPotionName02Label, s.getText(CONST::TEXT_SYLA_POTION_NAME_02));
    setText(sylaPotionName03Label, s.getText(CONST::TEXT_SYLA_POTION_NAME_03));
    setText(sylaPotionName04Label, s.getText(CONST::TEXT_SYLA_POTION_NAME_04));
    // Language 0 gets the Chinese click hint; every other language gets the English one.
    const bool chinese = s.language() == 0;
    setActive(sylaRewardClickZHTWObj, chinese);
    setActive(sylaRewardClickENUSObj, !chinese);
}

void MenuWorld::hidePotions(bool fade) {
    for (const eng::Ref<eng::Object>* p : {&btnSylaPotion01Obj, &btnSylaPotion02Obj, &btnSylaPotion03Obj, &btnSylaPotion04Obj}) {
        eng::Object* o = p->get();
        if (!o) continue;
        auto* widget = o->getComponent<ui::Widget>();
        // Without a widget there is nothing to fade, so the button is hidden at once even when a
        // fade was asked for.
        if (!fade || !widget) {
            o->setActive(false);
            continue;
        }
        // Disabled before the fade, because the object stays active for another half second and
        // could otherwise still be pressed.
        if (ui::Button* b = o->getComponent<ui::Button>()) b->setEnabled(false);
        CocosAction::RunAction(o, CCSequence::create({CCActionWidget::FadeWidget(kCrossFadeTime, widget, 1, 0),
                                                      CCSetActive::create(o, false)}));
    }
}

void MenuWorld::updateSylaExp(float valueExp) { updateSylaExp(wholeExperience(valueExp)); }

// The gauge of the level the experience lies in: from the experience that reached the level to the one
// that leaves it, for every level (the first of a rank starts where the rank before ended). At the cap
// the experience may pass the top, so the fill stops at 1 and the percentage at 100.
void MenuWorld::updateSylaExp(std::int64_t v) {
    // Rank and level come from the value passed in, not from the stored ones, so during a count-up
    // the gauge fills, empties and moves on as the value crosses each level.
    const auto [rank, level] = GameSystem::GetSylaLevel(v);
    const std::int64_t hi = GameSystem::GetSylaExp(rank, level);
    const std::int64_t lo = GameSystem::GetSylaExp(rank, level - 1);
    float fill = 0;
    int percent = 0;
    // An empty or reversed range leaves the gauge at 0 and avoids a division by zero.
    if (hi > lo) {
        const std::int64_t span = hi - lo;
        // Kept within the span, which bounds both results below. With lo 1000, hi 3000 and v 1500,
        // done is 500 of 2000: the fill is 0.25 and the text 25%.
        const std::int64_t done = std::clamp<std::int64_t>(v - lo, 0, span);
        fill = static_cast<float>(static_cast<double>(done) / static_cast<double>(span));
        // The largest span for which done * 100 cannot overflow, as done never exceeds span. Above
        // it the span is divided first, which costs no visible precision at that size.
        constexpr std::int64_t kSafe = std::numeric_limits<std::int64_t>::max() / 100;
        percent = static_cast<int>(span <= kSafe ? done * 100 / span : done / (span / 100));
    }
    if (ui::Sprite* gauge = sylaExpSprite.get()) gauge->setFillAmount(fill);
    setText(sylaExpLabel, std::to_string(percent) + "%");
    // A finished rank shows the first level of the next one.
    const bool finished = rank <= 4 && level == GameSystem::GetSylaMaxLevel(sylaRankStamp);
    setText(sylaLevelLabel, finished ? "1" : std::to_string(level));
    setText(sylaMaxLevelLabel, "Max Lv:" + std::to_string(GameSystem::GetSylaMaxLevel(rank)));
}

// Called by name at the end of the gauge's drain, with the button as the argument.
void MenuWorld::disableButton(eng::Object* btnObj) {
    if (!btnObj) {
        eng::Log::write("MenuWorld: disableButton without a button");
        return;
    }
    if (ui::Button* b = btnObj->getComponent<ui::Button>()) b->setEnabled(false);
}

// ---- emotions and effects ----

void MenuWorld::playEmotion(int trigger, int group) {
    ui::PlayTween* t = at(sylaCharaEmotions, trigger);
    if (!t) return;
    // The group selects the emotion and has to be set before play, since one trigger serves all
    // emotions of a figure.
    t->tweenGroup = group;
    t->play(true);
}

void MenuWorld::playParticle(eng::ParticleSystem* particle) {
    if (!particle) return;
    // hideLevelUp deactivates the particle objects, so they are activated again before playing.
    particle->object().setActive(true);
    particle->play();
}

void MenuWorld::playLevelUp(int rank) {
    if (eng::Object* animation = at(sylaLVUpAnimations, rank - 1)) {
        animation->setActive(true);
        if (auto* trigger = animation->getComponent<ui::PlayTween>()) trigger->play(true);
    }
    if (eng::ParticleSystem* p = at(sylaLVUpParticles, rank - 1)) playParticle(p);
}

void MenuWorld::hideLevelUp(int rank) {
    if (eng::Object* animation = at(sylaLVUpAnimations, rank - 1)) animation->setActive(false);
    if (eng::ParticleSystem* p = at(sylaLVUpParticles, rank - 1)) p->object().setActive(false);
    // The big particle belongs to no rank and is hidden along with any of them.
    if (sylaLVUpBigParticle) sylaLVUpBigParticle->object().setActive(false);
}

// Counts up to a random wait and then draws the next one. The wait starts at 0, so the first
// update winks at once; after that 5 to 10 seconds pass. restartWink clears only the count and
// keeps the drawn wait.
void MenuWorld::updateWink() {
    emotionWinkTimeCount += eng::Time::deltaTime();
    if (emotionWinkTimeCount < emotionWinkNextTime) return;
    emotionWinkTimeCount = 0;
    emotionWinkNextTime = eng::Random::Range(kWinkMin, kWinkMax);
    playEmotion(figureTrigger(shownRank()), EMOTION_WINK);
}

// ---- the reward ----

void MenuWorld::onGetSylaReward(bool success) {
    if (!success) {
        // No popup follows a failure, so input is opened here.
        worldState = WORLD_SYLA;
        return;
    }
    if (GameMenu* hub = GameMenu::Instance()) hub->resetValueLabel();
    const GameSystem& s = sys();
    std::string text = s.getText(CONST::TEXT_SYLA_REWARD);
    const std::string coins = std::to_string(s.gameSylaRewardCoin);
    // Replaces every placeholder, going on behind the inserted number so that it is never searched
    // itself. With 500 coins, "Get [value]!" becomes "Get 500!".
    for (size_t at = text.find(kRewardValue); at != std::string::npos; at = text.find(kRewardValue, at + coins.size()))
        text.replace(at, std::char_traits<char>::length(kRewardValue), coins);
    // Input stays locked while the popup is open; its answer, whatever the selection, unlocks it.
    MenuPopup::Menu()->open(text, {s.getText(CONST::TEXT_BTN_OK)}, &object(), "onGetSylaRewardEnd");
}

void MenuWorld::onGetSylaRewardEnd(int /*selection*/) { worldState = WORLD_SYLA; }

// ---- the potions ----

void MenuWorld::onPotionPressed(int potion) {
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    worldState = WORLD_ANIMATING;
    const GameSystem& s = sys();
    struct Potion {
        bool affordable;
        const char* confirm;
        const char* refusal;
        const char* answer;
    };
    // The balance may equal the price: exactly 1000 coins is enough for the first potion. The
    // fourth costs neither coins nor diamonds, so its missing refusal text is never read.
    const Potion potions[] = {
        {s.coin() >= kPotionSmallCoins, CONST::TEXT_SYLA_POTION_01, CONST::TEXT_SYLA_POTION_COIN, "onUsePotion01"},
        {s.coin() >= kPotionLargeCoins, CONST::TEXT_SYLA_POTION_02, CONST::TEXT_SYLA_POTION_COIN, "onUsePotion02"},
        {s.diamond() >= kPotionDiamonds, CONST::TEXT_SYLA_POTION_03, CONST::TEXT_SYLA_POTION_DIAMOND, "onUsePotion03"},
        {true, CONST::TEXT_SYLA_POTION_04, nullptr, "onUsePotion04"},
    };
    const Potion& p = potions[potion - 1];
    if (p.affordable)
        MenuPopup::Menu()->open(s.getText(p.confirm), {s.getText(CONST::TEXT_BTN_YES), s.getText(CONST::TEXT_BTN_NO)},
                                &object(), p.answer);
    else
        MenuPopup::Menu()->open(s.getText(p.refusal), {s.getText(CONST::TEXT_BTN_OK)}, &object(), "onUsePotionFailed");
}

void MenuWorld::onUsePotionFailed(int /*selection*/) { worldState = WORLD_SYLA; }
// One bound name per potion, because the popup's answer carries only the selection and not the
// potion it was about.
void MenuWorld::onUsePotion01(int selection) { onPotionAnswer(1, selection); }
void MenuWorld::onUsePotion02(int selection) { onPotionAnswer(2, selection); }
void MenuWorld::onUsePotion03(int selection) { onPotionAnswer(3, selection); }
void MenuWorld::onUsePotion04(int selection) { onPotionAnswer(4, selection); }

void MenuWorld::onPotionAnswer(int potion, int selection) {
    // The values before the charge are kept here, ahead of the request, because onSylaCharged
    // compares them with the stored ones to choose its effect and starts the count-up from the old
    // experience.
    const GameSystem& s = sys();
    sylaRankStamp = s.gameSylaRank;
    sylaLevelStamp = s.gameSylaLevel;
    sylaExpStamp = s.gameSylaExp;
    // Used only when the charge raises neither rank nor level; those two have a fixed smile.
    emotionStamp = potion == 3 ? EMOTION_SMILE_02 : EMOTION_SMILE_01;
    // Selection 0 is the first button, yes; anything else sends nothing and opens input again.
    if (selection != 0) {
        worldState = WORLD_SYLA;
        return;
    }
    sendPotion(potion);
}

void MenuWorld::sendPotion(int potion) {
    switch (potion) {
    case 1:
        Networking::ChargeSyla(CONST::SYLA_COIN_SMALL, &object(), "onSylaCharged");
        break;
    case 2:
        Networking::ChargeSyla(CONST::SYLA_COIN_LARGE, &object(), "onSylaCharged");
        break;
    case 3:
        Networking::ChargeSyla(CONST::SYLA_DIAMOND, &object(), "onSylaCharged");
        break;
    // The fourth potion uses up the gauge and so has a request of its own, but all four share one
    // answer.
    default:
        Networking::ConsumeSylaGage(&object(), "onSylaCharged");
        break;
    }
}

// Activates the figure first, as the one coming in at a rank-up was inactive until now. The figure
// going out is still active at alpha 0 afterwards; onSylaLevelUpAnimateEnd deactivates it.
void MenuWorld::fadeFigure(int rank, float from, float to) {
    if (eng::Object* figure = at(sylaCharaObjs, rank - 1)) figure->setActive(true);
    ui::Widget* w = at(sylaCharaWidgets, rank - 1);
    if (!w) return;
    w->setAlpha(from);
    CocosAction::RunAction(&w->object(), CCActionWidget::FadeWidget(kCrossFadeTime, w, from, to));
}

// Plays one effect for the charge, the greatest that applies: rank-up, then level-up, then the
// plain potion. Input stays locked until onSylaLevelUpAnimateEnd, about 2 seconds later.
void MenuWorld::onSylaCharged(bool success) {
    if (!success) {
        worldState = WORLD_SYLA;
        return;
    }
    if (GameMenu* hub = GameMenu::Instance()) hub->resetCoinLabel(false);
    const GameSystem& s = sys();
    // Clamped like the shown rank, so an account going from rank 0 to 1 compares 1 with 1 and does
    // not cross-fade the first figure with itself.
    const int before = std::clamp(sylaRankStamp, 1, kSylaRanks);
    const int now = shownRank();
    if (before < now) {
        GAudio::playSFX(CONST::SFX_SYLA_RANK_UP);
        fadeFigure(before, 1, 0);
        fadeFigure(now, 0, 1);
        // Chooses the costume before the rank-5 figure becomes visible, so that it does not fade
        // in with several or the wrong one.
        if (now == kSylaRanks) showOnlyCostume(shownCostume());
        playLevelUp(now);
        playParticle(sylaLVUpBigParticle.get());
        // Starts the wink's wait over so that a wink about to fall due does not break into the
        // smile.
        restartWink();
        // Both figures are visible during the cross-fade, so both smile.
        playEmotion(figureTrigger(before), EMOTION_SMILE_02);
        playEmotion(figureTrigger(now), EMOTION_SMILE_02);
    } else if (sylaLevelStamp < s.gameSylaLevel) {
        GAudio::playSFX(CONST::SFX_SYLA_LEVEL_UP);
        playLevelUp(now);
        restartWink();
        playEmotion(figureTrigger(now), EMOTION_SMILE_02);
    } else {
        GAudio::playSFX(CONST::SFX_SYLA_POTION);
        playParticle(sylaLVUpBigParticle.get());
        restartWink();
        playEmotion(figureTrigger(now), emotionStamp);
    }
    ui::Button* gagePotion = buttonOf(btnSylaPotion04Obj);
    ui::Sprite* gage = sylaGageSprite.get();
    // True when this charge emptied the gauge. The button is disabled only after the drain, and
    // being disabled it keeps later charges from playing the drain again.
    if (gagePotion && gagePotion->enabled() && s.gameSylaGage == 0 && gage)
        CocosAction::RunAction(&gage->object(),
                               CCSequence::create({CCActionWidget::TweenSpriteFill(kGageDrainTime, gage, gage->fillAmount(), 0),
                                                   CCCallFunc::create(&object(), "disableButton", btnSylaPotion04Obj.get())}));
    // Counts from the old experience to the new one in floats. Above 2^24 these are rounded, for
    // instance 16777217 to 16777216, which is harmless because the end step writes the exact
    // value.
    CocosAction::RunAction(&object(),
                           CCSequence::create({CCActionTween::create(kCountUpTime, &object(), "updateSylaExp",
                                                                     static_cast<float>(sylaExpStamp),
                                                                     static_cast<float>(s.gameSylaExp), false),
                                               CCDelayTime::create(kAfterCountUp),
                                               CCCallFunc::create(&object(), "onSylaLevelUpAnimateEnd")}));
}

// Puts the panel at rest on the stored values. Input opens last, when the old figure and the
// effects are gone.
void MenuWorld::onSylaLevelUpAnimateEnd() {
    const int before = std::clamp(sylaRankStamp, 1, kSylaRanks);
    const int now = shownRank();
    if (before != now) showOnlyFigure(now);
    hideLevelUp(now);
    // Asks for the fade, so a charge that reaches the level cap lets the potions fade out before
    // the player's eyes.
    updateSylaValueLabel(true);
    if (GameMenu* hub = GameMenu::Instance()) hub->refreshHeadIcon();
    worldState = WORLD_SYLA;
}

// ---- costumes ----

void MenuWorld::changeCostume(int costume) {
    const int current = shownCostume();
    if (shownRank() != kSylaRanks || costume == current) return;
    restartWink();
    worldState = WORLD_ANIMATING;
    GAudio::playSFX(CONST::SFX_SYLA_GIMMICK);
    if (ui::Widget* old = at(sylaGimmickWidgets, current)) {
        old->setAlpha(1);
        CocosAction::RunAction(&old->object(),
                               CCSequence::create({CCEaseOut::create(CCActionWidget::FadeWidget(kCostumeFadeTime, old, 1, 0),
                                                                     kCostumeEaseRate),
                                                   CCSetActive::create(&old->object(), false)}));
    }
    // Only the incoming fade carries the step that opens input again; the outgoing one takes the
    // same 0.5 seconds.
    if (ui::Widget* next = at(sylaGimmickWidgets, costume)) {
        setWidgetActive(next, true, 0);
        CocosAction::RunAction(&next->object(),
                               CCSequence::create({CCEaseIn::create(CCActionWidget::FadeWidget(kCostumeFadeTime, next, 0, 1),
                                                                    kCostumeEaseRate),
                                                   CCCallFunc::create(&object(), "onGimmickChangeEnd")}));
    } else {
        // With no widget to fade in there would be no end step, and the screen would stay locked.
        worldState = WORLD_SYLA;
    }
    // The triggers are computed from the indexes and not through figureTrigger, which knows only
    // the one stored costume. Changing from 0 to 2 plays triggers 4 and 6.
    playEmotion(current + kCostumeTriggerBase, EMOTION_SHY);
    playEmotion(costume + kCostumeTriggerBase, EMOTION_SHY);
    // Stored at once and not at the end of the fade, so anything that reads the costume meanwhile
    // already gets the new one.
    sys().gimmick(costume);
}

void MenuWorld::onGimmickChangeEnd() { worldState = WORLD_SYLA; }
