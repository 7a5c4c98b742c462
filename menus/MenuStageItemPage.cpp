// The booster page of stage select: opened by a child stage, it sells the eight boosters for the coming
// stage and starts it.
#include "actions/CCActionWidget.h"
#include "actions/CCEaseBack.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSpawn.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameLoading.h"
#include "core/GameMenuHub.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "core/Networking.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "gameplay/GuidesInfo.h"
#include "menus/MenuStage.h"
#include "toolkit/GAudio.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr float kPageTime = 0.5f;
// The dim fades up to this alpha on opening and down from it on closing, so the closing fade
// starts where the opening one stopped.
constexpr float kDimAlpha = 0.5f;
constexpr float kSummaryTime = 0.2f;

GameSystem& sys() { return *GameSystem::Sys(); }

// The number a label shows; 0 when it shows none.
int shownNumber(const ui::Label& label) {
    const std::string& text = label.text();
    int value = 0;
    // from_chars leaves value untouched when the text does not begin with a number, which is how a
    // blank label counts as 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

// Leaves menuState alone: clicks on the page count only after the animation has ended and
// onItemPageOpened has set STATE_ITEM_PAGE.
void MenuStage::openItemPage() {
    ui::Widget* dim = itemBackgroundWidget.get();
    if (dim) {
        dim->object().setActive(true);
        dim->setAlpha(0);
    }
    if (itemPageObj) itemPageObj->setActive(true);
    const GameSystem& s = sys();
    if (ui::Label* title = itemPageTitleLabel.get()) title->setText(s.getText(CONST::TEXT_ITEM_PAGE_TITLE));
    for (size_t i = 0; i < itemPriceLabels.size() && i < CONST::ITEM_KEYS.size(); ++i)
        if (ui::Label* price = itemPriceLabels[i].get())
            price->setText(std::to_string(itemPrice(static_cast<int>(i))));
    setToggles({});
    if (ui::Label* summary = itemSummaryLabel.get()) {
        CocosAction::StopAllActions(&summary->object()); // a count-up left from the last visit
        summary->setText("0");
    }
    // Without a body there is no animation whose end could call the next step, so the step is
    // called at once; closeItemPage does the same.
    eng::Object* body = itemPageMainObj.get();
    if (!body) {
        onItemPageOpened();
        return;
    }
    // CCScaleTo grows the body from its current scale, so the zero has to be in place before the
    // action runs.
    body->transform().setLocalScale({0, 0, 0});
    std::vector<std::shared_ptr<CCFiniteTimeAction>> together{
        CCEaseBackOut::create(CCScaleTo::create(kPageTime, 1))};
    // The fade runs beside the scaling and lasts as long, so both are done when onItemPageOpened
    // is called after 0.5 s.
    if (dim) together.push_back(CCActionWidget::FadeWidget(kPageTime, dim, 0, kDimAlpha));
    runThen(body, CCSpawn::create(together), "onItemPageOpened");
}

void MenuStage::onItemPageOpened() {
    GuidesInfo::StartGuide(GuidesInfo::StageItem, nullptr, {});
    menuState = STATE_ITEM_PAGE;
}

// The caller has to leave STATE_ITEM_PAGE first, as onItemPageButtonClicked does; otherwise
// boosters could be toggled and the stage started while the page shrinks.
void MenuStage::closeItemPage() {
    eng::Object* body = itemPageMainObj.get();
    if (!body) {
        onItemPageClosed();
        return;
    }
    std::vector<std::shared_ptr<CCFiniteTimeAction>> together{
        CCEaseBackIn::create(CCScaleTo::create(kPageTime, 0))};
    if (ui::Widget* dim = itemBackgroundWidget.get())
        together.push_back(CCActionWidget::FadeWidget(kPageTime, dim, kDimAlpha, 0));
    runThen(body, CCSpawn::create(together), "onItemPageClosed");
}

// Deactivates the page only after it has shrunk, then gives input back to the list of child
// stages.
void MenuStage::onItemPageClosed() {
    if (itemBackgroundWidget) itemBackgroundWidget->object().setActive(false);
    if (itemPageObj) itemPageObj->setActive(false);
    menuState = STATE_CHILD_STAGE;
}

// Toggles flip themselves before their click reaches here; one flipped while the page does not take
// input (opening, closing, starting) is put back, so the page never holds a booster nobody paid for.
void MenuStage::onItemPageButtonClicked(eng::Object* btnObj) {
    // Looked up before the state test because putting a toggle back needs it. It is -1 for the
    // close and play buttons; toggleAt then gives null and nothing is put back.
    const int booster = boosterOf(btnObj);
    if (menuState != STATE_ITEM_PAGE) {
        if (ui::Toggle* toggle = toggleAt(booster)) toggle->setValue(!toggle->value());
        return;
    }
    if (!btnObj) return;
    if (btnObj == btnItemCloseObj.get()) {
        menuState = STATE_ANIMATING;
        GAudio::playSFX(CONST::SFX_BTN_WEAK);
        closeItemPage();
    } else if (btnObj == btnItemPlayObj.get()) {
        startStage();
    } else if (booster >= 0) {
        onItemToggled(booster);
    }
}

void MenuStage::startStage() {
    menuState = STATE_ANIMATING;
    GAudio::playSFX(CONST::SFX_BTN_STRONG);
    // Kept in a member because the answer comes later: onGameStageStart restores the toggles from
    // it when the start fails.
    usedItemsStamp = usedItems();
    GameSystem& s = sys();
    const auto used = [this](int item) {
        return std::find(usedItemsStamp.begin(), usedItemsStamp.end(), item) != usedItemsStamp.end();
    };
    // Only these five boosters set a flag here; the ids of all chosen boosters go out with the
    // request below.
    s.usingItemTimeBonus = used(CONST::ITEM_BONUS_TIME);
    s.usingItemTimePunish = used(CONST::ITEM_TIME_PUNISH);
    s.usingItemComboDouble = used(CONST::ITEM_COMBO_DOUBLE);
    s.usingItemFeverPro = used(CONST::ITEM_FEVER_PROB);
    s.usingItemDiffHalf = used(CONST::ITEM_DIFF_HALF);
    // The request takes the index plus one, so index 0 goes out as 1, while currentLevel later
    // keeps the plain index.
    Networking::NewStage(GameSystem::GetStageIndex(parentStageSelect, childStageSelect) + 1, usedItemsStamp,
                         &object(), "onGameStageStart");
}

// A failed start reopens the page with the same boosters on. A successful one stays in
// STATE_ANIMATING, so a second tap on play does nothing while the game scene loads.
void MenuStage::onGameStageStart(bool success) {
    if (!success) {
        setToggles(usedItemsStamp);
        menuState = STATE_ITEM_PAGE;
        return;
    }
    GuidesInfo::EndGuide(GuidesInfo::StageItem);
    if (GameMenuHub* hub = GameMenuHub::Instance()) hub->resetHeartLabel(true);
    GameSystem& s = sys();
    s.currentLevel = GameSystem::GetStageIndex(parentStageSelect, childStageSelect);
    // True only for the last stage: with 60 stages its index is 59, and 59 + 1 == 60.
    if (s.currentLevel + 1 == s.GetTotalStageCount()) s.hasNewStage(false);
    GameLoading::LoadLevel(CONST::SCENE_GAME);
}

// The toggle has already flipped, so usedItems includes a booster just switched on. With 500
// coins, 300 already chosen and a booster of 250 tapped, the total is 550: the toggle goes back
// off and the total returns to 300.
void MenuStage::onItemToggled(int item) {
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    int total = 0;
    for (int i : usedItems()) total += itemPrice(i);
    ui::Toggle* toggle = toggleAt(item);
    if (toggle && toggle->value()) {
        const GameSystem& s = sys();
        // A total equal to the player's coins still passes. Switching a booster off skips this
        // test.
        if (s.coin() < total) {
            toggle->setValue(false);
            total -= itemPrice(item);
            MenuPopup::Menu()->open(s.getText(CONST::TEXT_INFO_COIN_NOT_ENOUGH),
                                    {s.getText(CONST::TEXT_BTN_OK)}, nullptr, {});
        } else if (ui::Label* title = itemPageTitleLabel.get()) {
            title->setText(s.getText(CONST::ITEM_INFOS[static_cast<size_t>(item)]));
        }
    }
    countSummaryTo(total);
}

// The old count is stopped first and the new one starts from the number on the label. A tap that
// comes while it shows 120 on its way to 300 counts on from 120, without a jump.
void MenuStage::countSummaryTo(int total) {
    ui::Label* summary = itemSummaryLabel.get();
    if (!summary) return;
    CocosAction::StopAllActions(&summary->object());
    CocosAction::RunAction(&summary->object(), CCActionWidget::TweenLabelText(kSummaryTime, summary,
                                                                              shownNumber(*summary), total));
}

// An id without an entry in ITEM_KEYS costs 0.
int MenuStage::itemPrice(int item) const {
    if (item < 0 || item >= static_cast<int>(CONST::ITEM_KEYS.size())) return 0;
    return sys().getTableInt(CONST::SHEET_ITEM_PRICE, CONST::ITEM_KEYS[static_cast<size_t>(item)]);
}

// The place in btnItemObjs is the booster id. Null is refused first, since it would otherwise
// match a slot that is not set.
int MenuStage::boosterOf(const eng::Object* btnObj) const {
    if (!btnObj) return -1;
    const auto at = std::find_if(btnItemObjs.begin(), btnItemObjs.end(),
                                 [btnObj](const eng::Ref<eng::Object>& b) { return b.get() == btnObj; });
    return at == btnItemObjs.end() ? -1 : static_cast<int>(at - btnItemObjs.begin());
}

// Null for an id out of range, an unset slot or an object without a Toggle, so callers test the
// result.
ui::Toggle* MenuStage::toggleAt(int item) const {
    if (item < 0 || item >= static_cast<int>(btnItemObjs.size())) return nullptr;
    eng::Object* o = btnItemObjs[static_cast<size_t>(item)].get();
    return o ? o->getComponent<ui::Toggle>() : nullptr;
}

std::vector<int> MenuStage::usedItems() const {
    std::vector<int> on;
    for (int i = 0; i < static_cast<int>(btnItemObjs.size()); ++i)
        if (const ui::Toggle* toggle = toggleAt(i); toggle && toggle->value()) on.push_back(i);
    return on;
}

// Writes every toggle, not just the listed ones: {0, 3} switches 0 and 3 on and the others off,
// and an empty list clears the page.
void MenuStage::setToggles(const std::vector<int>& on) {
    for (int i = 0; i < static_cast<int>(btnItemObjs.size()); ++i)
        if (ui::Toggle* toggle = toggleAt(i))
            toggle->setValue(std::find(on.begin(), on.end(), i) != on.end());
}
